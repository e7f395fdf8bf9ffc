#pragma once

#include "framework/effects/clickable/CommonClickableGameElement.h"
#include "framework/levels/CameraUtils.h"

namespace throng {

/// Between Initialize and Dispose, presses the clickable element under the first finger.
class CommonClickableGameElementsController : public Component, public IFullInititable {
public:
    /// A press that hit nothing at all.
    Event<> OnMissClickEvent;
    Ref<Camera> ClickCamera;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

private:
    void Update() override;
    void Press(Vector2 screenPoint);
    void ReleaseAll();

    float _rayDistance = std::numeric_limits<float>::max();
    LayerMask _clickableLayers;
    ProjectCameraType _cameraType = ProjectCameraType::Default;

    bool _canTrackClick = false;
    std::vector<Ref<CommonClickableGameElement>> _pressedElements;
};

}  // namespace throng
