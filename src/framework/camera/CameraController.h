#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/camera/CameraInfo.h"
#include "framework/core/Lifecycle.h"
#include "framework/device/settings/TweenInfo.h"

namespace throng {

class Camera;

/// A camera rig that follows a target by named presets, and blends from one preset to the next.
class CameraController : public Component, public IFullInititable {
public:
    // Run-time adjustments. A preset switch resets all but the last three.
    Ref<SceneObject> CurrentLookTarget;
    bool UseLookForward = false;  ///< Face the way the look target faces, rather than towards it.
    Vector3 AdditionalPositionOffsetVector;
    Vector3 AdditionalRotationOffset;
    VectorAxis CurrentControlledRotationAxis = VectorAxis::None;
    float Scale = 1;

    float CurrentFollowSpeed = 0;
    float CurrentLookSpeed = 0;

    void Describe(Fields& fields) override;
    void Initialize() override {}
    void Dispose() override;

    /// `setupCallback` runs before the blend, and may set the adjustments above; `switchCallback` runs at its end,
    /// unless another blend overtakes it. An unknown key changes nothing and calls neither.
    void SetNewCameraInfo(std::string_view type, Action<> switchCallback = nullptr, Action<> setupCallback = nullptr,
                          bool isForce = false);
    void SetNewCameraInfo(CameraInfo info, Action<> switchCallback = nullptr, Action<> setupCallback = nullptr,
                          bool isForce = false);
    const CameraInfo& CurrentCameraInfo() const { return _currentCameraInfo; }
    /// Snaps to the current preset.
    void Refresh();
    /// Blends the offset to the preset's; a negative duration stands for the preset's own.
    void SwitchPositionOffset(float duration = -1);

    Ref<SceneObject> CurrentTarget() const { return _currentTarget; }
    /// The camera stays where it is, and from then on keeps that offset.
    void SetCurrentTarget(Ref<SceneObject> target);
    float AdditionalPositionOffset() const { return _additionalOffset; }
    /// Pulls the camera back along its view.
    void SetAdditionalPositionOffset(float distance);
    bool UseTargetForwardForPosition() const { return _useTargetForwardForPosition; }
    /// Keeps the camera behind the target, whichever way it faces.
    void SetUseTargetForwardForPosition(bool shouldUse);
    Vector3 CalculatePositionOffset(Vector3 targetOffset, VectorAxis axis = VectorAxis::All) const;

    void Shake(Action<> callback = nullptr) { Shake(_defaultShakeInfo, std::move(callback)); }
    void Shake(const CameraShakeInfo& shakeInfo, Action<> callback = nullptr);
    void BreakShake();

    Ref<Camera> CurrentCamera() const { return _currentCamera; }
    /// The orthographic size or the field of view, as the camera's kind has it.
    float CameraSize() const;
    void SetCameraSize(float size);
    void SwitchSize(const TweenInfo& info, Action<> callback = nullptr, bool isForce = false);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

private:
    void OnCreate() override;
    void Update() override { FollowIn(EngineUpdateType::Default); }
    void LateUpdate() override { FollowIn(EngineUpdateType::Late); }
    void FixedUpdate() override { FollowIn(EngineUpdateType::Fixed); }

    void FollowIn(EngineUpdateType phase);
    void UpdateCamera(float followDeltaTime, float lookDeltaTime);
    void UpdateShake();
    Vector3 FollowedPoint() const;
    Vector3 TargetPosition() const;
    Quaternion TargetRotation() const;

    void RestoreDefaults();
    void TakePresetOffsets();
    void TakePresetSpeeds();
    void StartBlend(Action<> switchCallback, const Action<>& setupCallback);
    void StopBlend();
    void SwitchRotationOffset(float duration);
    void EaseSpeedsIn();

    bool _shouldSetupOnCreate = true;
    std::string _defaultCameraType;
    Ref<SceneObject> _defaultTarget;
    Ref<SceneObject> _defaultLookTarget;
    VectorAxis _defaultControlRotationAxis = VectorAxis::All;
    std::vector<CameraInfo> _cameraInfos;
    Ref<Camera> _currentCamera;
    float _lookTargetCorrectionOffset = 0.001f;
    CameraShakeInfo _defaultShakeInfo = CameraShakeInfo::Default();

    CameraInfo _currentCameraInfo;
    std::string _prevCameraType;
    Ref<SceneObject> _currentTarget;
    Vector3 _targetPositionOffset;
    Quaternion _targetRotationOffset;
    float _additionalOffset = 0;
    Vector3 _additionalForwardOffsetVector;
    bool _useTargetForwardForPosition = false;

    std::optional<CameraShakeInfo> _shake;  ///< What is left of the running shake.
    Action<> _shakeCallback;

    RoutineHandle _blendEnd;
    Tween _offsetTween;
    Tween _rotationTween;
    Tween _speedsTween;
    Tween _sizeTween;
};

}  // namespace throng
