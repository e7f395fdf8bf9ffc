/*
 * Gives the listed renderers the main material of the character's current colour, once at
 * Initialize and again at each OnTeamChanged until Dispose.
 */
#include "game/characters/looks/CharacterTeamController.h"

#include "engine/render/Renderer.h"
#include "game/characters/RunningCharacter.h"

namespace throng {

void CharacterTeamController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("character", _character);
    fields("characterRenderers", _characterRenderers);
}

void CharacterTeamController::Initialize() {
    _character->OnTeamChanged.AddUnique(Bind(this, &CharacterTeamController::Paint));
    // The event tells only of later changes, so the starting colour is painted here.
    Paint();
}

void CharacterTeamController::Dispose() {
    _character->OnTeamChanged.RemoveOwner(*this);
}

void CharacterTeamController::Paint() {
    for (const Ref<Renderer>& renderer : _characterRenderers)
        renderer->SetSharedMaterial(_character->GetCharacterColorInfo().MainMaterial);
}

}  // namespace throng
