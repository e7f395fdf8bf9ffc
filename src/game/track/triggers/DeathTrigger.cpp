/*
 * Tries to harm a player's character on entry, passing the trigger's own position as the source,
 * and spawns the collision effect only if TryHarm reports success.
 */
#include "game/track/triggers/DeathTrigger.h"

#include "framework/effects/EffectSpawner.h"
#include "game/track/Harm.h"

namespace throng {

void DeathTrigger::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("killType", _killType);
    fields("damageInfo", _damageInfo);
    fields("collisionEffect", _collisionEffect);
}

void DeathTrigger::PlayerTeamTrigger(RunningCharacter& character) {
    TriggerBase::PlayerTeamTrigger(character);
    if (TryHarm(character, _killType, _damageInfo, Object().Position()))
        EffectsUtils::Spawn(_collisionEffect);
}

}  // namespace throng
