#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// The boss's strength in one level.
struct BossLevelInfo {
    float Damage = 0;
    float StartHealth = 0;
};

/// How the boss grows stronger with the levels completed.
class BossBalanceSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    BossLevelInfo GetInfo(int levelNumber) const;
    /// From level `startIndex` on, adds `delta` once in `frequency` levels; a frequency of 0 adds nothing.
    static float GetInfo(int levelNumber, float start, float delta, int frequency, int startIndex);

private:
    int _startHealthIndex = 0;
    float _startHealth = 0;
    float _healthDelta = 0;
    int _addHealthDeltaFrequency = 1;
    int _startDamageIndex = 0;
    float _startDamage = 0;
    float _damageDelta = 0;
    int _addDamageDeltaFrequency = 1;
};

}  // namespace throng
