#pragma once

#include "engine/data/Fields.h"
#include "framework/core/math/VectorAxis.h"
#include "framework/core/time/UpdateTypes.h"
#include "framework/core/values/MinMax.h"

namespace throng {

/// The blend that is used in place of a preset's own when coming from certain presets.
struct CameraCustomSwitchSettings {
    std::vector<std::string> PrevCameraTypes;
    float SwitchDuration = 0;
    float SwitchFollowSpeed = 0;
    float SwitchLookSpeed = 0;

    void Describe(Fields& fields);
};

/// A named way of following a target.
struct CameraInfo {
    std::string Type;
    Vector3 PositionOffset;
    Vector3 Angle;
    float FollowSpeed = 0;
    float LookSpeed = 0;

    float SwitchDuration = 0;
    VectorAxis SwitchAxis = VectorAxis::All;  ///< The offset's other axes are blended to 0.
    CameraCustomSwitchSettings SwitchSettings;
    Curve SwitchPositionCurve = Curve::Linear();
    Curve SwitchRotationCurve = Curve::Linear();
    bool UseUnscaledSwitch = false;
    float SmoothSpeedsChangeDurationAfterSwitch = 0;
    Curve SmoothSpeedsChangeCurve = Curve::Linear();

    bool UseGlobal = true;  ///< When off, the pose is relative to the rig's parent.
    bool IsUnscaleFollowTime = true;
    bool IsUnscaleLookTime = true;
    bool IsOrtographic = false;
    EngineUpdateType UpdateType = EngineUpdateType::Late;
    bool ShouldClampDeltaTime = false;
    MinMaxFloat ClampFollowDeltaTime;
    MinMaxFloat ClampLookDeltaTime;

    void Describe(Fields& fields);
};

struct CameraShakeInfo {
    float Duration = 0;
    float Amount = 0;          ///< The radius of the displacement.
    float DecreaseFactor = 0;  ///< Amount lost each second.
    bool IsUnscale = false;

    static CameraShakeInfo Default() { return {.Duration = 0.2f, .Amount = 0.1f}; }

    void Describe(Fields& fields);
};

}  // namespace throng
