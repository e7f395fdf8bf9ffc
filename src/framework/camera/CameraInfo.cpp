/*
 * Pairs the fields of the camera's preset, switch and shake types with the text keys under which a
 * Fields object receives them. The keys are written apart from the member names, so renaming a
 * member leaves its key as it was.
 */
#include "framework/camera/CameraInfo.h"

namespace throng {

void CameraCustomSwitchSettings::Describe(Fields& fields) {
    fields("prevCameraTypes", PrevCameraTypes);
    fields("switchDuration", SwitchDuration);
    fields("switchFollowSpeed", SwitchFollowSpeed);
    fields("switchLookSpeed", SwitchLookSpeed);
}

void CameraInfo::Describe(Fields& fields) {
    // SetNewCameraInfo looks presets up by this key, and the PrevCameraTypes lists of other
    // presets refer to it, so a changed key must be changed there too.
    fields("type", Type);
    fields("positionOffset", PositionOffset);
    fields("angle", Angle);
    fields("followSpeed", FollowSpeed);
    fields("lookSpeed", LookSpeed);
    fields("switchDuration", SwitchDuration);
    fields("switchAxis", SwitchAxis);
    fields("switchSettings", SwitchSettings);
    fields("switchPositionCurve", SwitchPositionCurve);
    fields("switchRotationCurve", SwitchRotationCurve);
    fields("useUnscaledSwitch", UseUnscaledSwitch);
    fields("smoothSpeedsChangeDurationAfterSwitch", SmoothSpeedsChangeDurationAfterSwitch);
    fields("smoothSpeedsChangeCurve", SmoothSpeedsChangeCurve);
    fields("useGlobal", UseGlobal);
    fields("isUnscaleFollowTime", IsUnscaleFollowTime);
    fields("isUnscaleLookTime", IsUnscaleLookTime);
    fields("isOrtographic", IsOrtographic);
    fields("updateType", UpdateType);
    // CameraController reads the two ranges below only while this is set.
    fields("shouldClampDeltaTime", ShouldClampDeltaTime);
    fields("clampFollowDeltaTime", ClampFollowDeltaTime);
    fields("clampLookDeltaTime", ClampLookDeltaTime);
}

void CameraShakeInfo::Describe(Fields& fields) {
    fields("duration", Duration);
    fields("amount", Amount);
    fields("decreaseFactor", DecreaseFactor);
    fields("isUnscale", IsUnscale);
}

}  // namespace throng
