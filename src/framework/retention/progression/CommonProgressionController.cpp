/*
 * Keeps experience and level in step: each accepted value is clamped, turned into a level, and
 * then announced.
 */
#include "framework/retention/progression/CommonProgressionController.h"

namespace throng {

CommonProgressionController::CommonProgressionController(const CommonProgressionInitInfo& info)
    : _settings(info.Settings) {
    if (info.MaxLevel > 0)
        _settings->SetMaxLevel(info.MaxLevel);
    // The level starts at -1, so this first call always sets a real one.
    SetCurrentValue(_settings->MinValue());
}

void CommonProgressionController::SetCurrentValue(float value) {
    if (!_settings->CanDecreaseOnMaxLevel && _currentLevel == MaxLevel() && value < _currentValue)
        return;
    _currentValue = MinMaxFloat{_settings->MinValue(), MaxValue()}.Clamp(value);
    // The level changes before OnProgressChanged is raised, so its listeners read a level that
    // fits the new value.
    if (const int level = LevelForValue(_currentValue); level != _currentLevel)
        SetCurrentLevel(level);
    OnProgressChanged.Raise(_currentValue);
    if (Approximately(_currentValue, _settings->MinValue()))
        OnProgressEmptied.Raise();
}

}  // namespace throng
