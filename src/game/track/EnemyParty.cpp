/*
 * Keeps a list of living enemies in step with a counter, from the component's start until the
 * level is disposed. Each death reports back here and shortens the list; the one that empties it
 * also removes the counter and takes the crowd out of fight mode.
 */
#include "game/track/EnemyParty.h"

#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "game/hud/CrowdCounter.h"

namespace throng {

void EnemyParty::Describe(Fields& fields) {
    LevelBoundComponent::Describe(fields);
    fields("crowdCounter", _crowdCounter);
}

void EnemyParty::Begin() {
    // Taken once, so enemies added below the object later are neither counted nor listened to.
    _characters = Object().GetComponentsInChildren<RunningCharacter>();
    _crowdCounter->Initialize();
    _crowdCounter->Show();
    _crowdCounter->SetCount(static_cast<int>(_characters.size()));
    for (const Ref<RunningCharacter>& character : _characters)
        character->OnCharacterKilled += Bind(this, &EnemyParty::OnCharacterKilled);
}

void EnemyParty::End() {
    _crowdCounter->Dispose();
    for (const Ref<RunningCharacter>& character : _characters) {
        // A character may be gone by the time the level is disposed.
        if (character)
            character->OnCharacterKilled.RemoveOwner(*this);
    }
}

void EnemyParty::OnCharacterKilled(RunningCharacter& character) {
    character.OnCharacterKilled.RemoveOwner(*this);
    std::erase(_characters, Ref(character));
    _crowdCounter->SetCount(static_cast<int>(_characters.size()));
    // With three enemies, the first two deaths set the counter to 2 and 1 and stop here; the third
    // goes on.
    if (!_characters.empty())
        return;
    _crowdCounter->Dispose();
    if (const auto crowd = LevelMultiplicatorCrowdController::Current())
        crowd->SetFightMode(false);
}

}  // namespace throng
