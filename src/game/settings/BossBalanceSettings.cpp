/*
 * Turns a level number into the boss's damage and health. Both use the same stepwise formula, each
 * with its own start, delta, frequency and first level.
 */
#include "game/settings/BossBalanceSettings.h"

#include "engine/data/Fields.h"

#include <algorithm>

namespace throng {

void BossBalanceSettings::Describe(Fields& fields) {
    fields("startHealthIndex", _startHealthIndex);
    fields("startHealth", _startHealth);
    fields("healthDelta", _healthDelta);
    fields("addHealthDeltaFrequency", _addHealthDeltaFrequency);
    fields("startDamageIndex", _startDamageIndex);
    fields("startDamage", _startDamage);
    fields("damageDelta", _damageDelta);
    fields("addDamageDeltaFrequency", _addDamageDeltaFrequency);
}

BossLevelInfo BossBalanceSettings::GetInfo(int levelNumber) const {
    return {
        .Damage = GetInfo(levelNumber, _startDamage, _damageDelta, _addDamageDeltaFrequency, _startDamageIndex),
        .StartHealth = GetInfo(levelNumber, _startHealth, _healthDelta, _addHealthDeltaFrequency, _startHealthIndex),
    };
}

float BossBalanceSettings::GetInfo(int levelNumber, float start, float delta, int frequency, int startIndex) {
    // Whole division makes the growth stepwise. With start 10, delta 5, frequency 3 and start
    // index 4, levels up to 6 give 10, levels 7 to 9 give 15 and level 10 gives 20.
    const int steps = frequency == 0 ? 0 : std::max(0, levelNumber - startIndex) / frequency;
    return start + delta * static_cast<float>(steps);
}

}  // namespace throng
