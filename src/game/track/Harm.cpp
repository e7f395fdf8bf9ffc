/*
 * Applies one hit to a character, either as an outright kill or as damage with a push, unless its
 * collision state is Tank.
 */
#include "game/track/Harm.h"

#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/contacts/CharacterCollisionController.h"

namespace throng {

bool TryHarm(RunningCharacter& character, CharacterKillType killType, DamageInfo damage, Vector3 source) {
    if (character.GetCharacterCollisionController()->CharacterCollisionState() == ChartacterCollisionState::Tank)
        return false;
    if (killType != CharacterKillType::None) {
        character.KillCharacter(killType);
    } else {
        // Points from the source to the character and is not normalised: a source at z 2 and a
        // character at z 5 give a z of 3.
        damage.ForceDirection = character.Object().Position() - source;
        character.GetHealthComponent()->TryDamage(damage);
    }
    // Means the harm was applied for, not that health was lost; the outcome of TryDamage is not
    // passed on.
    return true;
}

}  // namespace throng
