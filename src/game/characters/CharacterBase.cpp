/*
 * Ties together a character's movement, animation, ragdoll and health, and holds its team, colour
 * and scale. Initialize sets up colour and team before the parts, and Dispose undoes the
 * subscriptions. A team change may bring a new colour, and colour reaches listeners through
 * OnColorChanged only once the character has a team. Ground rays from the centre point decide both
 * whether the character stands over a deadly layer and where its splat lies.
 */
#include "game/characters/CharacterBase.h"

#include "engine/device/Device.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/ragdoll/CharacterRagdollController.h"
#include "game/settings/CharacterColorSettings.h"
#include "game/settings/GameLayers.h"
#include "game/skins/SkinKinds.h"

namespace throng {

namespace {

constexpr float GroundSearchDistance = 3;
/// Keeps what is laid on the ground clear of it in the depth buffer.
constexpr float GroundClearance = 0.01f;

}  // namespace

void CharacterObjectInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("objects", Objects);
}

CharacterColorType CharacterBase::GetMainColorType() {
    return MainSkinColor().value_or(CharacterColorType::None);
}

void CharacterBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("characterMovingController", _characterMovingController);
    fields("healthComponent", _healthComponent);
    fields("characterAnimatorController", _characterAnimatorController);
    fields("characterRagdollController", _characterRagdollController);
    fields("splatEffect", _splatEffect);
    fields("characterObjectInfos", _characterObjectInfos);
    fields("killImpactMulticall", _killImpactMulticall);
    fields("killImpactFeedback", _killImpactFeedback);
    fields("recruitEffect", _recruitEffect);
    fields("starEffect", _starEffect);
    fields("centerPoint", _centerPoint);
    fields("startCharacterTeam", _startCharacterTeam);
    fields("characterColorType", _characterColorType);
    fields("deathRaycastLayerMask", _deathRaycastLayerMask);
    fields("deathRaycastDistance", _deathRaycastDistance);
    fields("groundLayerMask", _groundLayerMask);
    fields("shouldRecruitEffectSpawn", _shouldRecruitEffectSpawn);
}

void CharacterBase::Initialize() {
    // Read before InitializeTeam, which may put the character on the player's team and so make
    // ApplyNewTeam use this colour.
    _playerColorType = GetMainColorType();
    _characterRagdollController->Initialize();
    InitializeColor();
    InitializeTeam();
    _targetScale = Object().LocalScale();
    _characterMovingController->Initialize();
    _characterAnimatorController->Initialize();
    _healthComponent->Initialize();
    _healthComponent->OnKilled.AddUnique(Bind(this, &CharacterBase::ReactToDeath));
    // Set after InitializeTeam, so that a character that starts on the player's team spawns no
    // recruit effect, while one that joins later can.
    _isInitialized = true;
    // Needs the health component ready, since it asks whether the character is alive and may kill
    // it on the spot.
    CheckGround();
}

// Storage stands for the colour of the skin in use, so only that type subscribes to skin changes.
// Any other type is a fixed colour.
void CharacterBase::InitializeColor() {
    if (_characterColorType != CharacterColorType::Storage) {
        SetCharacterColorType(_characterColorType);
        return;
    }
    if (const std::optional<CharacterColorType> color = MainSkinColor())
        SetCharacterColorType(*color);
    ColorSkinResourceHandler::Instance().OnChangeUsedSkin.AddUnique(Bind(this, &CharacterBase::FollowColorSkin));
}

// A configured team wins. Without one, a team set before Initialize is kept, and a character with
// no team at all gets the None colour and has its ragdoll colliders off until it joins the player.
void CharacterBase::InitializeTeam() {
    if (_startCharacterTeam != CharacterTeam::None) {
        SetCharacterTeam(_startCharacterTeam);
    } else if (_currentTeam == CharacterTeam::None) {
        SetCharacterColorType(CharacterColorType::None);
        _characterRagdollController->SwitchRagdollCollidersAvailability(false);
    }
}

void CharacterBase::Dispose() {
    StopStarEffect();
    _characterMovingController->Dispose();
    _characterAnimatorController->Dispose();
    _characterRagdollController->Dispose();
    _healthComponent->Dispose();
    _healthComponent->OnKilled -= Bind(this, &CharacterBase::ReactToDeath);
    // The same condition as in InitializeColor, where only Storage characters subscribe.
    if (_characterColorType == CharacterColorType::Storage)
        ColorSkinResourceHandler::Instance().OnChangeUsedSkin -= Bind(this, &CharacterBase::FollowColorSkin);
}

void CharacterBase::StartLevel() {
    _characterAnimatorController->StartLevel();
}

// The new team is stored before ApplyNewTeam runs, because SetCharacterColorType announces no
// colour while the team is None. Setting the same team again does nothing and raises no event.
void CharacterBase::SetCharacterTeam(CharacterTeam team) {
    if (std::exchange(_currentTeam, team) != team)
        ApplyNewTeam(team);
}

void CharacterBase::ApplyNewTeam(CharacterTeam team) {
    if (team == CharacterTeam::Player) {
        SetCharacterColorType(_playerColorType);
        if (_isInitialized && _shouldRecruitEffectSpawn)
            EffectsUtils::Spawn(_recruitEffect);
        _characterRagdollController->SwitchRagdollCollidersAvailability(true);
    }
    // Raised after the colour and colliders are set, so listeners find a player character already
    // changed.
    OnTeamChanged.Raise(_currentTeam);
}

// Without a team the colour is only remembered, and no event is raised.
void CharacterBase::SetCharacterColorType(CharacterColorType type) {
    _characterColorInfo = CharacterColorSettings::Current().ColorByType(type);
    if (_currentTeam != CharacterTeam::None)
        ApplyColorType(type);
}

void CharacterBase::ApplyColorType(CharacterColorType /*type*/) {
    OnColorChanged.Raise(_characterColorInfo);
}

void CharacterBase::FollowColorSkin(Ref<ISkinReward> skin) {
    // A skin that yields no colour look leaves the present colour alone.
    if (const auto look = LookOf<ColorSkinInfo>(skin))
        SetCharacterColorType(look->CharacterColorType);
}

// Health is told of every kind of kill. Splat then leaves a mark and hides the object, Ragdoll
// hands the body over to physics, and other kinds do nothing more here.
void CharacterBase::KillCharacter(CharacterKillType killType) {
    _healthComponent->ForceKill(killType);
    if (killType == CharacterKillType::Splat) {
        LeaveSplat();
        // False keeps the parts and subscriptions, so Dispose is still to be called for this
        // character.
        HideCharacter(false);
    } else if (killType == CharacterKillType::Ragdoll) {
        _characterRagdollController->SwitchKinematic(false);
        _characterAnimatorController->Kill();
    }
}

// This overload doesn't touch health: it plays the kill's haptic feedback, and only if the
// multicall lock lets it through.
void CharacterBase::KillCharacter() {
    if (MulticallLockerUtils::TryPlay(_killImpactMulticall))
        CurrentDevice().GetHaptics().Play(_killImpactFeedback);
}

// Moves the splat sideways to the point but keeps the height that LeaveSplat found, which was
// measured below the character and not below the point.
void CharacterBase::LeaveSplatBelow(Vector3 point) {
    if (const Ref<SceneObject> splat = LeaveSplat())
        splat->SetPosition({point.x, splat->Position().y, point.z});
}

Ref<SceneObject> CharacterBase::LeaveSplat() {
    const std::shared_ptr<SpawnedEffect> splat = EffectsUtils::Spawn(_splatEffect);
    if (!splat)
        return nullptr;
    SceneObject& object = splat->Effect()->Object();
    // Each particle layer is tinted, so the whole splat takes the character's colour.
    for (const Ref<ParticleSystem>& layer : object.GetComponentsInChildren<ParticleSystem>())
        layer->SetStartColor(CharacterColor());
    LocateToGround(object);
    object.SetLocalScale(_splatEffect->Object().WorldScale());
    return object;
}

Ray CharacterBase::GroundRay() const {
    return {CenterPoint()->Position(), -Axis::Up};
}

// Kills by splat when the ray meets a deadly layer and no ground. A Ground hit spares the
// character wherever it comes among the hits, so the deadly flag is only acted on after the loop.
// No hit at all also leaves the character alive.
void CharacterBase::CheckGround() {
    if (!_healthComponent->IsAlive())
        return;
    std::array<RaycastHit, 2> hits;
    bool isOverDeath = false;
    for (const RaycastHit& hit : Physics::RaycastAll(GroundRay(), hits, _deathRaycastDistance, _groundLayerMask)) {
        const int layer = hit.HitCollider->Layer();
        if (layer == GameLayers::Get().Ground)
            return;
        isOverDeath = isOverDeath || _deathRaycastLayerMask.Contains(layer);
    }
    if (isOverDeath)
        KillCharacter(CharacterKillType::Splat);
}

// Changes only the height: ground at 0.5 puts the target at 0.51. If the ray finds nothing within
// its distance, the target stays where it is.
void CharacterBase::LocateToGround(SceneObject& target) const {
    if (const std::optional<RaycastHit> hit = Physics::Raycast(GroundRay(), GroundSearchDistance, _groundLayerMask)) {
        const Vector3 position = target.Position();
        target.SetPosition({position.x, hit->Point.y + GroundClearance, position.z});
    }
}

void CharacterBase::FinishCharacter() {
    _isFinished = true;
    OnCharacterFinished.Raise();
}

void CharacterBase::HideCharacter(bool shouldDispose) {
    Object().SetActive(false);
    if (shouldDispose)
        Dispose();
}

// The tween's Value is added to the target scale, not to the scale of the moment. From 1, two
// changes of 0.2 in quick succession end at 1.4, even if the second cuts the first short.
void CharacterBase::ChangeScale(const TweenInfo& tweenInfo, VectorAxis axis) {
    const auto grow = [&](int index, auto scaleAxis) {
        _targetScale[index] += tweenInfo.Value;
        // The earlier tween on this axis has to go, or two would drive the same scale at once.
        // Other axes keep theirs.
        _activeScaleTweeners[index].Kill();
        _activeScaleTweeners[index] =
            scaleAxis(Object(), _targetScale[index], tweenInfo.Duration).SetEase(tweenInfo.Curve);
    };
    if (axis == VectorAxis::X)
        grow(0, Tweens::ScaleX);
    else if (axis == VectorAxis::Y)
        grow(1, Tweens::ScaleY);
    else if (axis == VectorAxis::Z)
        grow(2, Tweens::ScaleZ);
}

void CharacterBase::PlayStarEffect() {
    // Only one star effect is remembered, so an earlier one has to be destroyed before its
    // reference is overwritten.
    StopStarEffect();
    _spawnedStarEffect = EffectsUtils::Spawn(_starEffect);
}

void CharacterBase::StopStarEffect() {
    // The field is emptied as the effect is taken out, which makes a second call, such as the one
    // from Dispose, do nothing.
    if (const std::shared_ptr<SpawnedEffect> stars = std::exchange(_spawnedStarEffect, nullptr))
        stars->DestroyEffectImmediate(true);
}

// Only the Move flag has an effect here; other flags are ignored.
void CharacterBase::SwitchCharacterAvailability(bool isAvailable, CharacterActivityType switchActivityType) {
    if (HasAny(switchActivityType, CharacterActivityType::Move))
        _characterMovingController->SwitchActivity(isAvailable);
}

void CharacterBase::SwitchCharacterObjectAvailability(bool isAvailable, CharacterObjectActivityType type) {
    for (const CharacterObjectInfo& group : _characterObjectInfos) {
        // One shared flag is enough, so a group with several flags is switched by a request for
        // any of them.
        if (!HasAny(group.Type, type))
            continue;
        for (const Ref<SceneObject>& object : group.Objects)
            object->SetActive(isAvailable);
    }
}

}  // namespace throng
