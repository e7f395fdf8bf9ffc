/*
 * Turns the experience needed per level into two running-total curves, one from level to
 * experience and one back.
 */
#include "framework/retention/progression/CommonProgressionSettings.h"

#include "engine/data/Fields.h"

namespace throng {

void CommonProgressionSettings::Describe(Fields& fields) {
    fields("canDecreaseOnMaxLevel", CanDecreaseOnMaxLevel);
    fields("experienceToNextLevel", ExperienceToNextLevel);
    fields("maxLevel", _maxLevel);
}

void CommonProgressionSettings::Refresh() {
    _minValue = ExperienceToNextLevel.IsEmpty() ? 0 : ExperienceToNextLevel.Keys().front().Value;
    _maxLevelCurve = RoundToInt(ExperienceToNextLevel.Duration());

    std::vector<Vector2> starts;
    std::vector<Vector2> levels;
    float total = 0;
    for (int level = 0; level <= _maxLevelCurve; ++level) {
        // Steps of 0, 100 and 150 give starts of 0, 100 and 250. An experience of 175 then reads
        // back as 1.5, which LevelForValue floors to level 1.
        total += ExpForLevelUp(level);
        starts.emplace_back(level, total);
        levels.emplace_back(total, level);
    }
    _experienceForLevel = Curve::Polyline(starts);
    _levelForExperience = Curve::Polyline(levels);
}

}  // namespace throng
