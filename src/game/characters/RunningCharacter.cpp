/*
 * Adds a role, contacts, a team part and a look to the base figure, and brings them up and down
 * together with it. Initialize starts the base first, and a death during that step leaves the
 * added parts untouched. Changes of colour and team go to the base and then on to the look or the
 * role. A death disposes the character before it is announced, and the other methods play the
 * effects of upgrades, gates and splitting.
 */
#include "game/characters/RunningCharacter.h"

#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "framework/idle/IdleCard.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/contacts/CharacterCollisionController.h"
#include "game/characters/looks/CharacterTeamController.h"
#include "game/characters/looks/CharacterVisualController.h"
#include "game/characters/roles/CharacterImplementationBase.h"

namespace throng {

namespace {

// A character without this spawner just skips the effect. The source is written into the spawner
// before it spawns, and stays there afterwards.
void SpawnWith(Ref<EffectSpawner> spawner, Ref<ParticleSystem> source) {
    if (!spawner)
        return;
    spawner->Info.SourceEffect = source;
    EffectsUtils::Spawn(spawner);
}

}  // namespace

void RunningCharacter::Describe(Fields& fields) {
    CharacterBase::Describe(fields);
    fields("characterCollisionController", _characterCollisionController);
    fields("characterTeamController", _characterTeamController);
    fields("defaultSkinInfos", _defaultSkinInfos);
    fields("characterImplementation", _characterImplementation);
    fields("visualController", _visualController);
    fields("upgradeEffect", _upgradeEffect);
    fields("gateSpawnEffect", _gateSpawnEffect);
    fields("gateUnrecruitEffect", _gateUnrecruitEffect);
}

void RunningCharacter::Initialize() {
    CharacterBase::Initialize();
    // The first look at the ground may have killed it, and then it has been disposed.
    if (!GetHealthComponent()->IsAlive())
        return;
    // Cleared after the check above, so that a character that died in the base call still counts
    // as disposed.
    _isDisposed = false;
    _characterImplementation->Initialize();
    _characterCollisionController->Initialize();
    _characterTeamController->Initialize();
    // The look gets its team before it is initialised, and the default skins go on last, in list
    // order.
    _visualController->SetTeam(GetCharacterTeam());
    _visualController->Initialize();
    for (const std::shared_ptr<ObjectSkinInfo>& look : _defaultSkinInfos)
        _visualController->SetSkin(*look, true);
}

void RunningCharacter::Dispose() {
    CharacterBase::Dispose();
    // KillCharacter disposes too, so the owner's own call may be the second one. The added parts
    // are then left alone until Initialize clears the flag, while the base is disposed again.
    if (std::exchange(_isDisposed, true))
        return;
    _characterImplementation->Dispose();
    _characterCollisionController->Dispose();
    _visualController->Dispose();
    _characterTeamController->Dispose();
}

void RunningCharacter::StartLevel() {
    CharacterBase::StartLevel();
    _characterImplementation->StartLevel();
}

void RunningCharacter::KillCharacter() {
    CharacterBase::KillCharacter();
    Dispose();
    // Listeners get a character whose parts are already disposed.
    OnCharacterKilled.Raise(*this);
}

void RunningCharacter::ApplyColorType(CharacterColorType type) {
    CharacterBase::ApplyColorType(type);
    _visualController->ApplyColorType(type, GetCharacterColorInfo());
    // Prepared here, so that PlayGateSpawnParticleEffect can spawn without looking up the colour.
    if (_gateSpawnEffect)
        _gateSpawnEffect->Info.SourceEffect = GetCharacterColorInfo().GateSpawnParticle;
}

void RunningCharacter::ApplyNewTeam(CharacterTeam team) {
    CharacterBase::ApplyNewTeam(team);
    _characterImplementation->OnTeamChanged(team);
}

void RunningCharacter::SetCharacterCollision(ChartacterCollisionState state) {
    _characterCollisionController->SetCharacterCollisionState(state);
}

void RunningCharacter::PlayUpgradeEffect(const IdleCard& card) {
    SpawnWith(_upgradeEffect, card.staticData.effectUpgradeIngame);
    GetCharacterAnimatorController()->PlayUpgradeEffect(card);
}

void RunningCharacter::GateSpawnEffect(float endScale, RunningCharacter& nearestCharacter) {
    Object().SetLocalScale(Vector3(endScale));
    GetCharacterAnimatorController()->SetGateSpawnTrigger();
    // The neighbour plays the scale animation here, whereas in DivideSpawnEffect the new character
    // plays it itself.
    nearestCharacter.GetCharacterAnimatorController()->PlayScaleAnimation();
    GetCharacterAnimatorController()->MoveToCrowdPosition(nearestCharacter);
}

void RunningCharacter::PlayGateSpawnParticleEffect() {
    EffectsUtils::Spawn(_gateSpawnEffect);
}

void RunningCharacter::DivideSpawnEffect(float endScale, RunningCharacter& nearestCharacter, MinMaxFloat jumpHeight,
                                         float jumpTime) {
    Object().SetLocalScale(Vector3(endScale));
    CharacterAnimatorController& animator = *GetCharacterAnimatorController();
    animator.DivideSpawnCharacter();
    animator.PlayScaleAnimation();
    // The height is drawn anew in each call, so characters that split off together can jump to
    // different heights within the range.
    animator.JumpToCrowdPosition(nearestCharacter, jumpHeight.RandomValue(), jumpTime);
}

void RunningCharacter::GateUnrecruitEffect() {
    // The colour is read at this moment, so the effect has to be played before the character takes
    // another one.
    SpawnWith(_gateUnrecruitEffect, GetCharacterColorInfo().SliceParticle);
}

}  // namespace throng
