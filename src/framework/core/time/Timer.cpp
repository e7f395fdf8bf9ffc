#include "framework/core/time/Timer.h"

namespace throng::CustomUpdate {

void TimerBase::Reset(bool shouldRun) {
    _currentValue = 0;
    _isRunning = shouldRun;
}

void TimerBase::Clear() {
    Stop();
    OnComplete.Clear();
    OnTick.Clear();
}

void TimerBase::CustomUpdate(float deltaTime) {
    if (_isRunning)
        Tick(deltaTime);
}

void TimerBase::Tick(float delta) {
    _currentValue = std::min(_currentValue + delta, _endValue);
    const bool hasEnded = _currentValue >= _endValue;

    const Ref<TimerBase> self = this;
    OnTick.Raise(delta);
    if (!self || !hasEnded)
        return;
    Stop();
    OnComplete.Raise();
    if (self)
        OnComplete.Clear();
}

void Timer::Start() {
    TimerBase::Start();
    if (!std::exchange(_isRegistered, true))
        CustomUpdater::Instance().Register(this);
}

void Timer::Stop() {
    TimerBase::Stop();
    if (std::exchange(_isRegistered, false))
        CustomUpdater::Instance().Unregister(this);
}

void UnscaledTimer::Start() {
    TimerBase::Start();
    if (!std::exchange(_isRegistered, true))
        CustomUpdater::Instance().RegisterUnscaled(this);
}

void UnscaledTimer::Stop() {
    TimerBase::Stop();
    if (std::exchange(_isRegistered, false))
        CustomUpdater::Instance().UnregisterUnscaled(this);
}

}  // namespace throng::CustomUpdate
