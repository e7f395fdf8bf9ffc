#pragma once

#include "game/characters/DamageInfo.h"
#include "game/track/TriggerBase.h"

namespace throng {

class EffectSpawner;

/// Kills or damages the player's characters, unless they are boosted.
class DeathTrigger : public TriggerBase {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;

private:
    CharacterKillType _killType = CharacterKillType::Splat;  ///< None deals the damage instead.
    DamageInfo _damageInfo;
    Ref<EffectSpawner> _collisionEffect;
};

}  // namespace throng
