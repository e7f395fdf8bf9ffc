#pragma once

#include "engine/base/Event.h"
#include "framework/retention/progression/CommonProgressionSettings.h"

namespace throng {

struct CommonProgressionInitInfo {
    Ref<CommonProgressionSettings> Settings;
    int MaxLevel = 0;  ///< When above 0, it is written into the shared settings.
};

/// A player's experience and the level that follows from it. Saving it is up to its owner.
class CommonProgressionController : public Tracked {
public:
    Event<float> OnProgressChanged;
    /// With the old level and the new, once however many were crossed.
    Event<int, int> OnLevelChanged;
    Event<> OnProgressEmptied;

    explicit CommonProgressionController(const CommonProgressionInitInfo& info);

    float CurrentValue() const { return _currentValue; }
    void SetCurrentValue(float value);
    int CurrentLevel() const { return _currentLevel; }
    /// Leaves the experience as it is.
    void SetCurrentLevel(int level) { OnLevelChanged.Raise(std::exchange(_currentLevel, level), level); }

    bool IsMax() const { return IsMaxValue(_currentValue); }
    bool IsMaxValue(float value) const { return value >= MaxValue(); }
    float ExpForNextLevel() const { return ExpForLevelUp(_currentLevel + 1); }

    int MaxLevel() const { return _settings->MaxLevel(); }
    float MaxValue() const { return _settings->MaxValue(); }
    float ValueForLevel(int level) const { return _settings->ValueForLevel(level); }
    int LevelForValue(float value) const { return _settings->LevelForValue(value); }
    float RatioForValue(float value) const { return _settings->RatioForValue(value); }
    float ExpForLevelUp(int level) const { return _settings->ExpForLevelUp(level); }
    MinMaxFloat MinMaxForLevel(int level) const { return _settings->MinMaxForLevel(level); }

private:
    Ref<CommonProgressionSettings> _settings;
    float _currentValue = 0;
    int _currentLevel = -1;
};

}  // namespace throng
