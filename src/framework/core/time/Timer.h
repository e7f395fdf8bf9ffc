#pragma once

#include "engine/base/Event.h"
#include "framework/core/time/CustomUpdater.h"
#include "framework/core/time/UpdateTypes.h"

namespace throng {

namespace CustomUpdate {

/// A countdown.
class ITimer {
public:
    /// Raised once at the end, and cleared when its handlers have run.
    Event<> OnComplete;
    /// The seconds of each tick, the last included.
    Event<float> OnTick;

    virtual ~ITimer() = default;
    virtual void Start() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
};

/// A countdown on scaled time, or on real time with `TimeUpdateType::Unscaled`. Its first tick comes in the frame
/// after Start. A timer runs only for as long as it is kept, and its handlers may destroy it.
class Timer : public Tracked, public ITimer, public ICustomUpdate {
public:
    explicit Timer(float seconds, TimeUpdateType clock = TimeUpdateType::Default)
        : _endValue(seconds), _isUnscaled(clock == TimeUpdateType::Unscaled) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    float EndValue() const { return _endValue; }
    /// The seconds counted so far.
    float CurrentValue() const { return _currentValue; }
    bool IsRunning() const { return _isRunning; }

    void Start() override;
    void Stop() override;
    void Pause() override { _isRunning = false; }
    void Resume() override { _isRunning = true; }
    void SwitchRunningState(bool isActive) { _isRunning = isActive; }
    void Reset(bool shouldRun);
    /// Stops, and drops all subscribers.
    void Clear();
    /// Ends the countdown now, with one tick of its whole length.
    void Complete() { Tick(_endValue); }

    void CustomUpdate(float deltaTime) override;

private:
    void Tick(float delta);

    bool _isRunning = false;
    bool _isRegistered = false;
    float _endValue;
    float _currentValue = 0;
    bool _isUnscaled;
};

}  // namespace CustomUpdate

}  // namespace throng
