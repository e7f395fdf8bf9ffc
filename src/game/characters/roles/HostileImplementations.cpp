/*
 * Gives hostile characters their fights and their looks. Initialize ties collisions to Fight,
 * which passes the other character to the suicide controller. An enemy also takes a random colour
 * and its skin there, while a boss waits for StartLevel and picks a colour to suit the first
 * member of the crowd.
 */
#include "game/characters/roles/HostileImplementations.h"

#include "framework/core/collections/ListUtills.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/contacts/CharacterCollisionController.h"
#include "game/characters/contacts/RecruitTriggerEntity.h"
#include "game/characters/looks/CharacterVisualController.h"
#include "game/characters/roles/EnemySuicideController.h"
#include "game/crowd/CrowdBase.h"
#include "game/level/LevelBase.h"
#include "game/settings/CharacterColorSettings.h"
#include "game/skins/SkinKinds.h"

namespace throng {

namespace {

// Null when there is no level, no crowd controller or nobody in the crowd, so callers have to
// check.
Ref<RunningCharacter> FirstCrowdMember() {
    const Ref<LevelBase> level = LevelBase::Current();
    if (!level || !level->CrowdController() || level->CrowdController()->CurrentCharacters().empty())
        return nullptr;
    return level->CrowdController()->CurrentCharacters().front();
}

}  // namespace

void HostileImplementation::Describe(Fields& fields) {
    CharacterImplementationBase::Describe(fields);
    fields("suicideController", _suicideController);
    fields("finalPunchSkin", _finalPunchSkin);
}

void HostileImplementation::Initialize() {
    // Fight uses the suicide controller unchecked, which holds because it is tied to collisions
    // only when there is one.
    if (_suicideController)
        Character()->GetCharacterCollisionController()->OnCollisionWithCharacter.AddUnique(
            Bind(this, &HostileImplementation::Fight));
    if (const auto look = LookOf<FatalitySkinInfo>(_finalPunchSkin))
        Character()->GetCharacterAnimatorController()->SetSpecialAttackAnimation(look->AnimationClip);
}

void HostileImplementation::Dispose() {
    Character()->GetCharacterCollisionController()->OnCollisionWithCharacter.RemoveOwner(*this);
}

void HostileImplementation::Fight(RunningCharacter& them) {
    // Someone already running to a clash is left to that fight.
    if (them.OnSucideMode())
        return;
    Character()->GetCharacterCollisionController()->RecruitTrigger()->SwitchAvailability(false);
    _suicideController->Suicide(them);
}

void EnemyImplementation::Describe(Fields& fields) {
    HostileImplementation::Describe(fields);
    fields("enemySkin", _enemySkin);
}

void EnemyImplementation::Initialize() {
    HostileImplementation::Initialize();
    // The colour is set before the skin, so a skin that paints the body does so over it.
    Character()->SetCharacterColorType(ListUtills::GetRandomElement(CharacterColorSettings::Current().EnemyColors()));
    if (_enemySkin)
        Character()->VisualController()->SetSkin(LookOf(_enemySkin), true);
}

void BossImplementation::StartLevel() {
    const Ref<RunningCharacter> member = FirstCrowdMember();
    if (!member)
        return;
    // Without a matching colour the boss keeps the one that it has.
    if (const auto color = CharacterColorSettings::Current().BossColorAgainst(member->GetCharacterColorType()))
        Character()->SetCharacterColorType(*color);
}

}  // namespace throng
