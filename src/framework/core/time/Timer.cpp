/*
 * Counts up to the end value while registered with the updater for its clock, and unregisters
 * itself before it reports completion.
 */
#include "framework/core/time/Timer.h"

namespace throng::CustomUpdate {

void Timer::Reset(bool shouldRun) {
    _currentValue = 0;
    _isRunning = shouldRun;
}

void Timer::Clear() {
    Stop();
    OnComplete.Clear();
    OnTick.Clear();
}

void Timer::CustomUpdate(float deltaTime) {
    if (_isRunning)
        Tick(deltaTime);
}

void Timer::Tick(float delta) {
    _currentValue = std::min(_currentValue + delta, _endValue);
    const bool hasEnded = _currentValue >= _endValue;

    // Turns null if a handler destroys this timer, so it is tested before members are used again.
    const Ref<Timer> self = this;
    OnTick.Raise(delta);
    if (!self || !hasEnded)
        return;
    // Stopping first lets an OnComplete handler start the timer again without that being undone.
    Stop();
    OnComplete.Raise();
    if (self)
        OnComplete.Clear();
}

void Timer::Start() {
    Reset(true);
    // Starting a registered timer only restarts its count.
    if (std::exchange(_isRegistered, true))
        return;
    if (_isUnscaled)
        CustomUpdater::Instance().RegisterUnscaled(this);
    else
        CustomUpdater::Instance().Register(this);
}

void Timer::Stop() {
    Reset(false);
    if (!std::exchange(_isRegistered, false))
        return;
    if (_isUnscaled)
        CustomUpdater::Instance().UnregisterUnscaled(this);
    else
        CustomUpdater::Instance().Unregister(this);
}

}  // namespace throng::CustomUpdate
