/*
 * Changes the time scale at once or through a tween, and both ways go through Set, which scales
 * the frame limits along with it. Either kind of change first ends the running one, so two tweens
 * never compete for the scale. Initialize must run first, because the default steps are 0 until
 * then.
 */
#include "framework/levels/time/TimeManager.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/math/MathUtils.h"
#include "framework/levels/GameContainer.h"

namespace throng {

void TimeChangeInfo::Describe(Fields& fields) {
    fields("timeScale", TimeScale);
    fields("switchDuration", SwitchDuration);
    fields("ease", Ease);
    fields("switchCurve", SwitchCurve);
}

void TimeManager::Initialize() {
    _shouldChangeFixedDelta = GameContainer::Instance()->ShouldChangeFixedDeltaTimeInTimeManager();
    // Set multiplies these stored values and not the current ones, so repeated changes do not
    // build up.
    _defaultMaxDeltaTime = Time::MaximumDelta();
    _defaultFixedDeltaTime = Time::FixedDelta();
}

float TimeManager::CurrentValue() const {
    return Time::Scale();
}

double TimeManager::GetTime(bool isUnscaled) const {
    return isUnscaled ? Time::RealNow() : Time::Now();
}

void TimeManager::SetTimeScale(float newValue) {
    // Listeners run before the old change is completed and the new scale is set, so CurrentValue
    // still gives them the old scale.
    if (MathUtils::IsEquals(newValue, DefaultTimeScale))
        OnDefaultTimeScaleSet.Raise();
    else if (MathUtils::IsEquals(newValue, ZeroTimeScale))
        OnZeroTimeScaleSet.Raise();
    StopAll();
    Set(newValue);
}

Tween TimeManager::SetTimeScale(const TimeChangeInfo& changeInfo, Action<> callback) {
    StopAll();
    _currentTweener = Tweens::To(
        this, Time::Scale, [this](float scale) { Set(scale); }, changeInfo.TimeScale, changeInfo.SwitchDuration);
    // Without real time the tween would slow down with the scale it drives, and could never leave
    // 0.
    return _currentTweener.SetUnscaled()
        .SetEase(changeInfo.Ease, changeInfo.SwitchCurve)
        .OnComplete(std::move(callback));
}

Tween TimeManager::SetDefault(float switchDuration, Action<> callback) {
    return SetTimeScale({DefaultTimeScale, switchDuration}, std::move(callback));
}

void TimeManager::StopAll() {
    // The member is emptied first, so a callback that asks for another change does not complete
    // this tween again.
    std::exchange(_currentTweener, nullptr).Complete();
    // Its callback may have started the next change. Completing that too would never end for two that take turns.
    _currentTweener.Kill();
}

void TimeManager::Set(float scale) const {
    // At scale 0 the physics step keeps its last value instead of becoming 0. At 0.5 a default
    // step of 0.02 becomes 0.01, which keeps the number of steps per real second.
    if (_shouldChangeFixedDelta && !MathUtils::IsEquals(scale, ZeroTimeScale))
        Time::SetFixedDelta(_defaultFixedDeltaTime * scale);
    Time::SetMaximumDelta(_defaultMaxDeltaTime * scale);
    Time::SetScale(scale);
}

}  // namespace throng
