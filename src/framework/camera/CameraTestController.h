#pragma once

#include "framework/camera/CameraController.h"

namespace throng {

namespace CommonCamera::Example {

/// For trying out a rig's presets and its shake.
class CameraTestController : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("controller", _controller);
        fields("cameraType", _cameraType);
    }

    void Refresh() { _controller->SetNewCameraInfo(_cameraType); }
    void Shake() { _controller->Shake(); }

private:
    Ref<CameraController> _controller;
    std::string _cameraType;
};

}  // namespace CommonCamera::Example

}  // namespace throng
