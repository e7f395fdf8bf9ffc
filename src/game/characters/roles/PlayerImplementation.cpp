/*
 * Ties a character's collisions to recruiting: from Initialize until Dispose, touching another
 * character calls Recruit, which hands that character to RecruitCharacter. StartLevel is passed on
 * to the visual controller.
 */
#include "game/characters/roles/PlayerImplementation.h"

#include "game/characters/contacts/CharacterCollisionController.h"
#include "game/characters/looks/PlayerVisualControllerImplementation.h"

namespace throng {

void PlayerImplementation::Describe(Fields& fields) {
    CharacterImplementationBase::Describe(fields);
    fields("playerVisualControllerImplementation", _playerVisualControllerImplementation);
}

void PlayerImplementation::Initialize() {
    Character()->GetCharacterCollisionController()->OnCollisionWithCharacter.AddUnique(
        Bind(this, &PlayerImplementation::Recruit));
}

void PlayerImplementation::Dispose() {
    Character()->GetCharacterCollisionController()->OnCollisionWithCharacter.RemoveOwner(*this);
}

void PlayerImplementation::StartLevel() {
    _playerVisualControllerImplementation->StartLevel();
}

}  // namespace throng
