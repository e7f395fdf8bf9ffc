#pragma once

#include "framework/core/Lifecycle.h"
#include "framework/core/time/Timer.h"
#include "framework/retention/fever/FeverModeSettings.h"

namespace throng {

/// A meter that fills and drains, and when full buys a timed fever. Its owner feeds it and calls Update every frame.
class FeverModeInfo : public Tracked, public IInitable, public IDeinitable {
public:
    Event<> OnProgressUpdated;
    Event<> OnReadyToActivate;
    Event<> OnActivated;
    Event<> OnFinished;
    Event<> OnActivationCountEmptied;

    explicit FeverModeInfo(Ref<FeverModeSettings> settings) : _settings(settings) {}

    void Initialize() override { Initialize(_settings->InitializeActivationCount()); }
    void Initialize(int activationCount);
    /// Drops a running fever's timer, so that it never finishes.
    void Disable() override;

    void AddValue(float value);
    void AddDefaultValue() { AddValue(_settings->DefaultAddValue); }
    void Update(float deltaTime);
    /// Starts a fever whatever the meter's state: the caller checks that.
    void Activate();

    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float value);
    float RelativeValue() const { return _currentValue / _settings->MaxValue; }
    /// Null unless a fever runs.
    Ref<CustomUpdate::Timer> ActivationTimer() const { return _activationTimer.get(); }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    /// Whether the meter is full and waits.
    bool AllowActivation() const { return _allowActivation; }
    void SetAllowActivation(bool isAllowed) { _allowActivation = isAllowed; }
    int ActivationCountLeft() const { return _activationCountLeft; }
    void SetActivationCountLeft(int count) { _activationCountLeft = count; }
    bool CanActivate() const { return _activationCountLeft > 0; }
    bool CanUpdate() const;

private:
    void Finish();

    Ref<FeverModeSettings> _settings;
    float _currentValue = 0;
    std::unique_ptr<CustomUpdate::Timer> _activationTimer;
    bool _isActive = false;
    bool _allowActivation = false;
    int _activationCountLeft = 0;
};

}  // namespace throng
