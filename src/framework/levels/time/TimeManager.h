#pragma once

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/core/singletons/Singleton.h"

namespace throng {

/// A gradual change of the time scale.
struct TimeChangeInfo {
    float TimeScale = 1;
    float SwitchDuration = 0;  ///< Real seconds.
    throng::Ease Ease = throng::Ease::OutQuad;
    Curve SwitchCurve = Curve::Linear();  ///< Used when the ease is Custom.

    static TimeChangeInfo Default() { return {1, 0.5f}; }
    static TimeChangeInfo DefaultForce() { return {1, 0}; }
    static TimeChangeInfo DefaultSlowMo() { return {0.05f, 0.5f}; }
    static TimeChangeInfo DefaultSlowMoForce() { return {0.05f, 0}; }

    void Describe(Fields& fields);
};

/// The only code that changes the time scale. It keeps the physics step and the longest frame in proportion.
/// A new request first completes the running change, whose callback therefore always runs.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr float DefaultTimeScale = 1;
    static constexpr float ZeroTimeScale = 0;

    // Raised just before an immediate change, and never for a gradual one.
    Event<> OnZeroTimeScaleSet;
    Event<> OnDefaultTimeScaleSet;

    void Initialize() override;

    float CurrentValue() const;
    double GetTime(bool isUnscaled) const;
    float DefaultMaxDeltaTime() const { return _defaultMaxDeltaTime; }
    float DefaultFixedDeltaTime() const { return _defaultFixedDeltaTime; }

    void SetTimeScale(float newValue);
    void SetTimeScaleImmediate(float timeScale) { SetTimeScale(timeScale); }
    void SetDefaultImmediate() { SetTimeScale(DefaultTimeScale); }
    void SetZeroImmediate() { SetTimeScale(ZeroTimeScale); }

    Tween SetTimeScale(const TimeChangeInfo& changeInfo, Action<> callback = nullptr);
    Tween SetDefault(float switchDuration, Action<> callback = nullptr);
    /// Completes the running change at once.
    void StopAll();

private:
    void Set(float scale) const;

    bool _shouldChangeFixedDelta = true;
    float _defaultMaxDeltaTime = 0;
    float _defaultFixedDeltaTime = 0;
    Tween _currentTweener;
};

}  // namespace throng
