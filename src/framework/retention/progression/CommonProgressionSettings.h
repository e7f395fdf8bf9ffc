#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Asset.h"
#include "framework/core/values/MinMax.h"

namespace throng {

/// How much experience each player level takes. Levels count from 0.
class CommonProgressionSettings : public Asset {
public:
    bool CanDecreaseOnMaxLevel = false;
    Curve ExperienceToNextLevel;  ///< By level, the experience between the level before and that one.

    void Describe(Fields& fields) override;
    void AfterFieldsSet() override { Refresh(); }
    /// Works out all that follows from ExperienceToNextLevel.
    virtual void Refresh();

    float MinValue() const { return _minValue; }
    float MaxValue() const { return ValueForLevel(MaxLevel()); }
    /// The highest level that the curve defines.
    int MaxLevelCurve() const { return _maxLevelCurve; }
    int MaxLevel() const { return _maxLevel.value_or(_maxLevelCurve); }
    void SetMaxLevel(int level) { _maxLevel = level; }

    /// The experience at which the level begins.
    float ValueForLevel(int level) const { return _experienceForLevel.Evaluate(static_cast<float>(level)); }
    int LevelForValue(float value) const { return FloorToInt(_levelForExperience.Evaluate(value)); }
    float ExpForLevelUp(int level) const { return ExperienceToNextLevel.Evaluate(static_cast<float>(level)); }
    /// How far the experience is through its level; 1 for a level of no length.
    float RatioForValue(float value) const { return MinMaxForLevel(LevelForValue(value)).RatioByValue(value); }
    MinMaxFloat MinMaxForLevel(int level) const { return {ValueForLevel(level), ValueForLevel(level + 1)}; }

private:
    float _minValue = 0;
    int _maxLevelCurve = 0;
    Curve _experienceForLevel;
    Curve _levelForExperience;
    std::optional<int> _maxLevel;
};

}  // namespace throng
