/*
 * In the update phase that the preset names, the rig eases its position and rotation towards a
 * pose worked out from the preset, the followed target, the look target and the run-time
 * adjustments. A preset switch stores the new preset, resets adjustments, and then either tweens
 * the stored offsets or takes them at once. Those tweens change offsets and speeds, not the pose
 * itself; the regular follow step carries the camera along. The preset, the tweens and
 * SetCurrentTarget all write _targetPositionOffset, so the latest writer decides where
 * TargetPosition points. A running shake is added after the follow step.
 */
#include "framework/camera/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/math/VectorUtills.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

namespace {

/// A look target this near has no direction worth the name.
constexpr float NearLookDistance = 0.01f;

}  // namespace

void CameraController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("shouldSetupOnCreate", _shouldSetupOnCreate);
    fields("defaultCameraType", _defaultCameraType);
    fields("defaultTarget", _defaultTarget);
    fields("defaultLookTarget", _defaultLookTarget);
    fields("defaultControlRotationAxis", _defaultControlRotationAxis);
    fields("cameraInfos", _cameraInfos);
    fields("currentCamera", _currentCamera);
    fields("lookTargetCorrectionOffset", _lookTargetCorrectionOffset);
    fields("defaultShakeInfo", _defaultShakeInfo);
}

void CameraController::OnCreate() {
    if (!_shouldSetupOnCreate)
        return;
    CurrentLookTarget = _defaultLookTarget;
    SetCurrentTarget(_defaultTarget);
    CurrentControlledRotationAxis = _defaultControlRotationAxis;
    SetNewCameraInfo(_defaultCameraType);
    Refresh();
}

void CameraController::Dispose() {
    StopBlend();
    _offsetTween.Kill();
    _sizeTween.Kill();
}

void CameraController::SetNewCameraInfo(std::string_view type, Action<> switchCallback, Action<> setupCallback,
                                        bool isForce) {
    // If two presets share a key, the first in the list is used.
    const auto preset = std::ranges::find(_cameraInfos, type, &CameraInfo::Type);
    if (preset != _cameraInfos.end())
        SetNewCameraInfo(*preset, std::move(switchCallback), std::move(setupCallback), isForce);
}

void CameraController::SetNewCameraInfo(CameraInfo info, Action<> switchCallback, Action<> setupCallback,
                                        bool isForce) {
    // Stores the new preset and keeps the old one's key in one step; StartBlend needs that key to
    // choose the custom switch settings.
    _prevCameraType = std::exchange(_currentCameraInfo, std::move(info)).Type;
    // Must come before setupCallback on both paths, or it would wipe the adjustments that the
    // callback makes.
    RestoreDefaults();
    if (!isForce) {
        StartBlend(std::move(switchCallback), setupCallback);
        return;
    }
    // A forced switch sets speeds and offsets at once but does not move the camera; the following
    // updates carry it there. Refresh is the call that snaps the pose.
    setupCallback();
    TakePresetSpeeds();
    TakePresetOffsets();
    switchCallback();
}

void CameraController::Refresh() {
    // The offsets come first because both targets are built from them, and position comes before
    // rotation because TargetRotation looks from where the camera now stands.
    TakePresetOffsets();
    SetPosition(TargetPosition());
    SetRotation(TargetRotation());
}

void CameraController::SwitchPositionOffset(float duration) {
    const CameraInfo& preset = _currentCameraInfo;
    // A tween still running would go on writing the same offset as the new one.
    _offsetTween.Kill();
    _offsetTween = Tweens::To(
        this, [this] { return _targetPositionOffset; }, [this](Vector3 offset) { _targetPositionOffset = offset; },
        CalculatePositionOffset(preset.PositionOffset, preset.SwitchAxis),
        duration < 0 ? preset.SwitchDuration : duration);
    _offsetTween.SetEase(preset.SwitchPositionCurve).SetUnscaled(preset.UseUnscaledSwitch);
}

void CameraController::SetCurrentTarget(Ref<SceneObject> target) {
    _currentTarget = target;
    // Inverts TargetPosition for a plain offset: with Scale 2, a camera at height 10 and a target
    // at height 4 give an offset of 3, and 4 + 3 * 2 is 10 again. A Scale of 0 cannot be divided
    // by, so the old offset stays.
    if (Scale != 0)
        _targetPositionOffset = (Position() - FollowedPoint()) / Scale;
}

void CameraController::SetAdditionalPositionOffset(float distance) {
    _additionalOffset = distance;
    // Taken from the view direction at the time of the call; when the camera turns later, the
    // vector keeps its old direction until the next call.
    _additionalForwardOffsetVector = Object().Forward() * -distance;
}

void CameraController::SetUseTargetForwardForPosition(bool shouldUse) {
    _useTargetForwardForPosition = shouldUse;
    if (shouldUse)
        _targetPositionOffset = CalculatePositionOffset(_targetPositionOffset, _currentCameraInfo.SwitchAxis);
}

Vector3 CameraController::CalculatePositionOffset(Vector3 targetOffset, VectorAxis axis) const {
    if (!_useTargetForwardForPosition || !_currentTarget)
        return VectorUtills::CorrectAxis(targetOffset + _additionalForwardOffsetVector + AdditionalPositionOffsetVector,
                                         axis);
    // Only the offset's height and length count here, not its sideways direction. An offset of (0,
    // 3, -4) has length 5, so the camera goes 3 up and 5 behind the target.
    // AdditionalPositionOffsetVector plays no part in this mode.
    const float distance = glm::length(targetOffset) + glm::length(_additionalForwardOffsetVector);
    return VectorUtills::CorrectAxis(Axis::Up * targetOffset.y - _currentTarget->Forward() * distance, axis);
}

void CameraController::Shake(const CameraShakeInfo& shakeInfo, Action<> callback) {
    // Works on a copy, since UpdateShake counts it down. A shake that is still running is
    // replaced, and its callback is dropped without being called.
    _shake = shakeInfo;
    _shakeCallback = std::move(callback);
}

void CameraController::BreakShake() {
    // Cleared before the callback, so that a callback which starts another shake does not have it
    // wiped.
    _shake.reset();
    CallOnce(_shakeCallback);
}

float CameraController::CameraSize() const {
    return _currentCamera->IsOrthographic() ? _currentCamera->OrthographicSize() : _currentCamera->FieldOfView();
}

void CameraController::SetCameraSize(float size) {
    if (_currentCamera->IsOrthographic())
        _currentCamera->SetOrthographicSize(size);
    else
        _currentCamera->SetFieldOfView(size);
}

void CameraController::SwitchSize(const TweenInfo& info, Action<> callback, bool isForce) {
    if (isForce) {
        SetCameraSize(info.Value);
        callback();
        return;
    }
    _sizeTween.Kill();
    // Goes through CameraSize and SetCameraSize, so info.Value is an orthographic size or a field
    // of view depending on the camera's projection.
    _sizeTween = Tweens::To(
        this, [this] { return CameraSize(); }, [this](float size) { SetCameraSize(size); }, info.Value, info.Duration);
    _sizeTween.SetEase(info.Curve).OnComplete(std::move(callback));
}

// Must read the same space that SetPosition writes, because UpdateCamera interpolates from one
// into the other.
Vector3 CameraController::Position() const {
    return _currentCameraInfo.UseGlobal ? Object().Position() : Object().LocalPosition();
}

void CameraController::SetPosition(Vector3 position) {
    if (_currentCameraInfo.UseGlobal)
        Object().SetPosition(position);
    else
        Object().SetLocalPosition(position);
}

Quaternion CameraController::Rotation() const {
    return _currentCameraInfo.UseGlobal ? Object().Rotation() : Object().LocalRotation();
}

void CameraController::SetRotation(Quaternion rotation) {
    if (_currentCameraInfo.UseGlobal)
        Object().SetRotation(rotation);
    else
        Object().SetLocalRotation(rotation);
}

void CameraController::FollowIn(EngineUpdateType phase) {
    // Update, LateUpdate and FixedUpdate all call in here; this check lets one of them through, so
    // that the camera is not moved by several phases.
    if (phase != _currentCameraInfo.UpdateType)
        return;
    const auto delta = [](bool isUnscaled) {
        // Inside a physics step the ordinary delta is used even when the preset asks for unscaled
        // time.
        return isUnscaled && !Time::IsInPhysicsStep() ? Time::UnscaledDelta() : Time::Delta();
    };
    UpdateCamera(delta(_currentCameraInfo.IsUnscaleFollowTime), delta(_currentCameraInfo.IsUnscaleLookTime));
}

void CameraController::UpdateCamera(float followDeltaTime, float lookDeltaTime) {
    const CameraInfo& preset = _currentCameraInfo;
    // Limits how far one long frame can carry the camera: with a maximum of 0.05 and a speed of
    // 10, the factor below is at most 0.5.
    if (preset.ShouldClampDeltaTime) {
        followDeltaTime = Clamp(followDeltaTime, preset.ClampFollowDeltaTime.Min, preset.ClampFollowDeltaTime.Max);
        lookDeltaTime = Clamp(lookDeltaTime, preset.ClampLookDeltaTime.Min, preset.ClampLookDeltaTime.Max);
    }
    // Covers a share of the remaining distance, so the camera slows as it nears the goal: a delta
    // of 0.02 at speed 5 covers a tenth. Position is set before rotation because TargetRotation
    // reads it.
    SetPosition(Lerp(Position(), TargetPosition(), followDeltaTime * CurrentFollowSpeed));
    SetRotation(Slerp(Rotation(), TargetRotation(), lookDeltaTime * CurrentLookSpeed));
    UpdateShake();
}

void CameraController::UpdateShake() {
    if (!_shake)
        return;
    // Tested before the countdown: a duration of 0.2 at 0.1 per update displaces the camera twice,
    // and the third update ends the shake and calls its callback.
    if (_shake->Duration <= 0) {
        BreakShake();
        return;
    }
    // Added in local space whatever UseGlobal says. The next follow step starts from the displaced
    // position and pulls it back towards the target.
    Object().SetLocalPosition(Object().LocalPosition() + Random().InsideUnitSphere() * _shake->Amount);
    const float delta = _shake->IsUnscale ? Time::UnscaledDelta() : Time::Delta();
    _shake->Duration -= delta;
    _shake->Amount = std::max(0.0f, _shake->Amount - delta * _shake->DecreaseFactor);
}

Vector3 CameraController::FollowedPoint() const {
    // Without a target the origin is followed, so the scaled offset alone gives the position.
    return _currentTarget ? _currentTarget->Position() : Vector3();
}

Vector3 CameraController::TargetPosition() const {
    return FollowedPoint() + CalculatePositionOffset(_targetPositionOffset) * Scale;
}

Quaternion CameraController::TargetRotation() const {
    const Quaternion offset = FromEuler(ToEuler(_targetRotationOffset) + AdditionalRotationOffset);
    if (!CurrentLookTarget)
        return offset;
    // Copies the look target's own angles; the preset's angle is left out in this mode.
    if (UseLookForward)
        return FromEuler(VectorUtills::CorrectAxis(CurrentLookTarget->EulerAngles(), CurrentControlledRotationAxis) +
                         AdditionalRotationOffset);

    Vector3 direction = CurrentLookTarget->Position() - Position();
    // Each axis is compared on its own. When all three are this small, a slight shift along the
    // forward axis gives LookRotation a direction to work with.
    if (glm::all(glm::lessThan(glm::abs(direction), Vector3(NearLookDistance))))
        direction -= Axis::Forward * _lookTargetCorrectionOffset;
    // If there is still no direction, as with a correction offset of 0 and both at the same point,
    // the present rotation is kept.
    if (Normalized(direction) == Vector3())
        return Rotation();
    // The offset is added after the axis correction, so the preset's angle also acts on axes that
    // the look target does not control.
    return FromEuler(VectorUtills::CorrectAxis(ToEuler(LookRotation(direction)), CurrentControlledRotationAxis) +
                     ToEuler(offset));
}

void CameraController::RestoreDefaults() {
    CurrentLookTarget = nullptr;
    UseLookForward = false;
    SetAdditionalPositionOffset(0);
    AdditionalPositionOffsetVector = {};
    _useTargetForwardForPosition = false;
}

void CameraController::TakePresetOffsets() {
    _targetPositionOffset = _currentCameraInfo.PositionOffset;
    _targetRotationOffset = FromEuler(_currentCameraInfo.Angle);
}

void CameraController::TakePresetSpeeds() {
    CurrentFollowSpeed = _currentCameraInfo.FollowSpeed;
    CurrentLookSpeed = _currentCameraInfo.LookSpeed;
}

void CameraController::StartBlend(Action<> switchCallback, const Action<>& setupCallback) {
    StopBlend();
    // The preset's speeds go in first and the custom ones replace them only when the previous key
    // is listed. EaseSpeedsIn later leads from these speeds to the preset's own.
    TakePresetSpeeds();
    float duration = _currentCameraInfo.SwitchDuration;
    const CameraCustomSwitchSettings& custom = _currentCameraInfo.SwitchSettings;
    if (std::ranges::find(custom.PrevCameraTypes, _prevCameraType) != custom.PrevCameraTypes.end()) {
        CurrentFollowSpeed = custom.SwitchFollowSpeed;
        CurrentLookSpeed = custom.SwitchLookSpeed;
        duration = custom.SwitchDuration;
    }
    // Runs before the tweens are made, because SwitchPositionOffset works out its end value from
    // adjustments that this callback may set.
    setupCallback();
    if (_currentCamera)
        _currentCamera->SetOrthographic(_currentCameraInfo.IsOrtographic);
    SwitchPositionOffset(duration);
    SwitchRotationOffset(duration);

    // The end of the blend is timed on the same kind of clock as the tweens, so that they finish
    // together when game time is slowed.
    const TimeUpdateType clock =
        _currentCameraInfo.UseUnscaledSwitch ? TimeUpdateType::Unscaled : TimeUpdateType::Default;
    _blendEnd = DelayManager::Instance()->ExecuteInTime(clock, duration, Bind(this, [this, switchCallback] {
                                                            EaseSpeedsIn();
                                                            switchCallback();
                                                        }));
}

void CameraController::StopBlend() {
    // Stopping the delayed end also drops the overtaken blend's switchCallback. The offset tween
    // is not touched here: SwitchPositionOffset and Dispose kill it themselves.
    _blendEnd.Stop();
    _rotationTween.Kill();
    _speedsTween.Kill();
}

void CameraController::SwitchRotationOffset(float duration) {
    // Does not kill an earlier rotation tween; it relies on StartBlend having called StopBlend
    // first.
    _rotationTween = Tweens::To(
        this, [this] { return _targetRotationOffset; }, [this](Quaternion offset) { _targetRotationOffset = offset; },
        FromEuler(_currentCameraInfo.Angle), duration);
    _rotationTween.SetEase(_currentCameraInfo.SwitchRotationCurve).SetUnscaled(_currentCameraInfo.UseUnscaledSwitch);
}

void CameraController::EaseSpeedsIn() {
    const CameraInfo& preset = _currentCameraInfo;
    const auto setSpeeds = [this](Vector2 speeds) {
        CurrentFollowSpeed = speeds.x;
        CurrentLookSpeed = speeds.y;
    };
    // Both speeds travel in one vector, so one tween and one curve drive them together.
    _speedsTween =
        Tweens::Value(this, Vector2(CurrentFollowSpeed, CurrentLookSpeed), {preset.FollowSpeed, preset.LookSpeed},
                      preset.SmoothSpeedsChangeDurationAfterSwitch, setSpeeds);
    _speedsTween.SetEase(preset.SmoothSpeedsChangeCurve).SetUnscaled(preset.UseUnscaledSwitch);
}

}  // namespace throng
