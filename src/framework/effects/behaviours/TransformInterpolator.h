#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// For a while, smooths over sudden changes that other code makes to the local poses of its targets.
class TransformInterpolator : public Component {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    void Interpolate() { Interpolate(_defaultInterpolateTime); }
    void Interpolate(float minTime);
    void Disable() { SetEnabled(false); }

private:
    struct ShownPose {
        Ref<SceneObject> Target;
        Vector3 Position;
        Quaternion Rotation;
    };

    void OnCreate() override { Disable(); }
    void LateUpdate() override;

    float _defaultInterpolateTime = 1;
    bool _shouldInterpolateChildTransforms = true;
    float _interpolatePositionFactor = 1;  ///< The share of the way that is covered each frame.
    float _interpolateRotationFactor = 1;
    std::vector<Ref<SceneObject>> _targetTransforms;  ///< When data names none: its object and, if asked, all below.

    std::vector<ShownPose> _poses;
    float _time = 0;
};

}  // namespace throng
