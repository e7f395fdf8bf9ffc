/*
 * Sorts trigger contacts by the other collider's layer and turns them into calls on track triggers
 * or into events about characters and walls. Characters find each other through
 * RecruitTriggerEntity, which leads from a collider back to its owner. Two neutral figures raise
 * nothing when they touch: the contact is kept in _charactersReadyToRecruit, and PassOnRecruits
 * reports it once this figure joins the player, so listeners also hear of neighbours met earlier.
 */
#include "game/characters/contacts/CharacterCollisionController.h"

#include "engine/physics/Collider.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/contacts/RecruitTriggerEntity.h"
#include "game/characters/ragdoll/LocalCharacterSlicer.h"
#include "game/settings/GameLayers.h"
#include "game/track/Destroyables.h"
#include "game/track/TriggerBase.h"

namespace throng {

namespace {

// Null when the collider carries no RecruitTriggerEntity; both callers then ignore the contact.
Ref<RunningCharacter> OwnerOf(const Collider& contactTrigger) {
    const auto entity = contactTrigger.GetComponent<RecruitTriggerEntity>();
    return entity ? entity->GetCharacterCollisionController()->Character() : nullptr;
}

}  // namespace

void CharacterCollisionController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("character", _character);
    fields("recruitTrigger", _recruitTrigger);
    fields("collisionTrigger", _collisionTrigger);
}

void CharacterCollisionController::Initialize() {
    // Finishing shuts the recruit trigger through Dispose; a later Initialize opens it again.
    // Nothing is unbound first here, so a repeated Initialize relies on AddUnique to keep one
    // binding.
    _character->OnCharacterFinished.AddUnique(Bind(this, &CharacterCollisionController::Dispose));
    _character->OnTeamChanged.AddUnique(Bind(this, &CharacterCollisionController::PassOnRecruits));
    _recruitTrigger->SwitchAvailability(true);
}

void CharacterCollisionController::Dispose() {
    _character->OnCharacterFinished.RemoveOwner(*this);
    _character->OnTeamChanged.RemoveOwner(*this);
    _recruitTrigger->SwitchAvailability(false);
}

void CharacterCollisionController::SetCharacterCollisionState(ChartacterCollisionState state) {
    _currentCharacterCollisionState = state;
    // A character without a slicer just records the state. With one, cutting is on for Default and
    // off for Tank.
    if (const auto slicer = _character->GetHealthComponent()->CharacterSlicerSampleFast())
        slicer->SwitchActivity(state == ChartacterCollisionState::Default);
}

void CharacterCollisionController::OnTriggerEnter(Collider& other) {
    const GameLayers& layers = GameLayers::Get();
    if (other.Layer() == layers.Trigger)
        EnterTrackTrigger(other);
    else if (other.Layer() == layers.Recruit)
        MeetCharacter(other);
    else if (other.Layer() == layers.Wall)
        OnCollisionWithWall.Raise(*_character, true);

    // Runs after the layer checks and whatever their outcome, so a Tank hides a prop on any layer.
    if (_currentCharacterCollisionState != ChartacterCollisionState::Tank)
        return;
    if (const auto prop = other.GetComponent<DestroyableEntity>())
        prop->Hide();
}

void CharacterCollisionController::OnTriggerExit(Collider& other) {
    const GameLayers& layers = GameLayers::Get();
    if (other.Layer() == layers.Trigger) {
        if (const auto trigger = other.GetComponent<TriggerBase>())
            trigger->AnyExit(*_character);
    } else if (other.Layer() == layers.Recruit) {
        PartFromCharacter(other);
    } else if (other.Layer() == layers.Wall) {
        OnCollisionWithWall.Raise(*_character, false);
    }
}

void CharacterCollisionController::EnterTrackTrigger(Collider& other) {
    const auto trigger = other.GetComponent<TriggerBase>();
    // For a player's character both calls are made, this one first; other teams get AnyTrigger
    // alone.
    if (trigger && _character->GetCharacterTeam() == CharacterTeam::Player)
        trigger->PlayerTeamTrigger(*_character);
    if (trigger)
        trigger->AnyTrigger(*_character);
}

void CharacterCollisionController::MeetCharacter(Collider& other) {
    const Ref<RunningCharacter> them = OwnerOf(other);
    if (!them)
        return;
    const CharacterTeam ours = _character->GetCharacterTeam();
    const CharacterTeam theirs = them->GetCharacterTeam();
    // Neutral with neutral is stored. Player or enemy touching a neutral is raised, and so is an
    // enemy touching a player. A player touching an enemy raises nothing, so the enemy's side
    // alone reports that meeting.
    if (ours == CharacterTeam::None && theirs == CharacterTeam::None)
        _charactersReadyToRecruit.push_back(them);
    else if (theirs == CharacterTeam::None || (ours == CharacterTeam::Enemy && theirs == CharacterTeam::Player))
        OnCollisionWithCharacter.Raise(*them);
}

void CharacterCollisionController::PartFromCharacter(Collider& other) {
    // Entries are added only while this figure is neutral, so contacts that end later leave the
    // list alone.
    if (_character->GetCharacterTeam() != CharacterTeam::None)
        return;
    const Ref<RunningCharacter> them = OwnerOf(other);
    if (them && them->GetCharacterTeam() == CharacterTeam::None)
        std::erase(_charactersReadyToRecruit, them);
}

void CharacterCollisionController::PassOnRecruits(CharacterTeam team) {
    if (team != CharacterTeam::Player)
        return;
    // The list is emptied before the first event, so a listener that causes changes to it cannot
    // disturb the loop, and no contact is reported twice.
    for (const Ref<RunningCharacter>& neighbour : std::exchange(_charactersReadyToRecruit, {})) {
        if (neighbour)
            OnCollisionWithCharacter.Raise(*neighbour);
    }
}

}  // namespace throng
