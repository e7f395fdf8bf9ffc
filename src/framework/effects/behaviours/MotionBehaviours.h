#pragma once

#include "framework/core/time/HubUpdatedComponent.h"

namespace throng {

class Rigidbody;

/// Copies a target's world pose.
class AttachedGameObject : public HubUpdatedComponent {
public:
    AttachedGameObject() : HubUpdatedComponent(EngineUpdateType::Late) {}

    void Describe(Fields& fields) override;
    /// Lasts until the component is next enabled.
    void SetTarget(Ref<SceneObject> target) { _currentTarget = target; }
    void Refresh() override;

private:
    void OnEnable() override;

    Ref<SceneObject> _target;
    bool _shouldAttachPosition = true;
    bool _shouldAttachRotation = true;
    Ref<SceneObject> _currentTarget;
};

enum class SpaceType { None, Local, World };

/// Spins its object.
class RotatableGameObject : public HubUpdatedComponent {
public:
    RotatableGameObject() : HubUpdatedComponent(EngineUpdateType::Default) {}

    void Describe(Fields& fields) override;
    void Refresh() override { Rotate(Time::Delta()); }
    void Rotate(float deltaTime);

private:
    Vector3 _rotateVector;  ///< Degrees a second.
    SpaceType _spaceType = SpaceType::Local;
};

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

/// Caps a body's speed and spin.
class RigidbodyClamper : public Component {
public:
    enum class ClampType { None, Velocity, AngularVelocity };

    struct ClampInfo {
        ClampType Type = ClampType::None;
        float MaxValue = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void SetClampVelocity(float value) { SetClampValue(value, ClampType::Velocity); }
    void SetClampAngularVelocity(float value) { SetClampValue(value, ClampType::AngularVelocity); }

private:
    void FixedUpdate() override;
    void SetClampValue(float value, ClampType type);

    std::vector<ClampInfo> _clampInfos;
    Ref<Rigidbody> _rigidbody;
};

}  // namespace throng
