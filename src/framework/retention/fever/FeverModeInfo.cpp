#include "framework/retention/fever/FeverModeInfo.h"

namespace throng {

void FeverModeInfo::Initialize(int activationCount) {
    _activationCountLeft = activationCount;
    SetCurrentValue(0);
}

void FeverModeInfo::Disable() {
    if (const auto timer = std::exchange(_activationTimer, nullptr))
        timer->Clear();
}

bool FeverModeInfo::CanUpdate() const {
    return !_isActive && CanActivate() && (_settings->CanDecreaseOnMax || !_allowActivation);
}

void FeverModeInfo::AddValue(float value) {
    if (CanUpdate())
        SetCurrentValue(_currentValue + value);
}

void FeverModeInfo::Update(float deltaTime) {
    const float drain = _settings->ValueDecreasePerSecond * deltaTime;
    // A full meter that loses nothing, as in a pause, would announce itself again in every frame.
    if (drain > 0 || !_allowActivation)
        AddValue(-drain);
}

void FeverModeInfo::SetCurrentValue(float value) {
    _currentValue = Clamp(value, 0.0f, _settings->MaxValue);
    // Any write below full ends the ready state, one past empty too: a long frame's drain from a full meter must not
    // leave it empty and still ready, where a short one would not.
    _allowActivation = value >= _settings->MaxValue;
    if (_allowActivation) {
        _settings->ReadyActivateImpact.Impact();
        OnReadyToActivate.Raise();
        if (_settings->IsAutoActive)
            Activate();
    }
    OnProgressUpdated.Raise();
}

void FeverModeInfo::Activate() {
    _isActive = true;
    _allowActivation = false;
    _settings->ActivateImpact.Impact();
    _settings->TrySaveActivationCount(--_activationCountLeft);

    Disable();
    _activationTimer = std::make_unique<CustomUpdate::Timer>(_settings->FeverDuration, _settings->DurationUpdateType);
    _activationTimer->OnComplete += Bind(this, &FeverModeInfo::Finish);
    _activationTimer->Start();
    OnActivated.Raise();
}

void FeverModeInfo::Finish() {
    _activationTimer.reset();
    _isActive = false;
    SetCurrentValue(0);
    _settings->FinishImpact.Impact();
    const Ref<FeverModeInfo> self = this;
    OnFinished.Raise();
    if (self && !CanActivate())
        OnActivationCountEmptied.Raise();
}

}  // namespace throng
