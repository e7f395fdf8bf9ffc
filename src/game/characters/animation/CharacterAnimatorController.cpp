/*
 * Turns game events into animator parameters, clip overrides and tweens on the body. Initialize
 * hooks the character's team, colour, health and clip events, and Dispose unhooks them.
 * SetTrigger, SetBool and SetFloat carry the ordinary state changes, and once OnKilled has cleared
 * _isAlive they return without touching the animator; the offset, the fight flag, the speed and
 * the clip overrides bypass that check. Spawn effects work on _root instead: they shift or shrink
 * it at once, then tween it back to local zero or to its former scale.
 */
#include "game/characters/animation/CharacterAnimatorController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/animation/AnimationEventHandlers.h"
#include "framework/idle/IdleCard.h"
#include "framework/idle/IdleConfig.h"
#include "framework/levels/GameContainer.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimationEventsHandler.h"

#include <algorithm>

namespace throng {

void TeamAnimationInfo::Describe(Fields& fields) {
    fields("team", Team);
    fields("idleAnimations", IdleAnimations);
}

void GateSpawnInfo::Describe(Fields& fields) {
    fields("scaleDuration", ScaleDuration);
    fields("xScaleCurve", XScaleCurve);
    fields("yScaleCurve", YScaleCurve);
    fields("zScaleCurve", ZScaleCurve);
    fields("movementDuration", MovementDuration);
}

void CharacterAnimatorController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("character", _character);
    fields("animator", _animator);
    fields("teamAnimationInfos", _teamAnimationInfos);
    fields("animationEventsHandler", _animationEventsHandler);
    fields("animationEffectEventHandler", _animationEffectEventHandler);
    fields("danceClips", _danceClips);
    fields("stepEffects", _stepEffects);
    fields("shouldDisableAnimatorOnDispose", _shouldDisableAnimatorOnDispose);
    fields("gateSpawnInfo", _gateSpawnInfo);
    fields("root", _root);
}

void CharacterAnimatorController::Initialize() {
    using Self = CharacterAnimatorController;
    // Brings a character that has died back under control, since nothing else undoes what MarkDead
    // does.
    _isAlive = true;
    // The bindings below are plain additions, so old ones go first; a second Initialize without a
    // Dispose could otherwise raise OnAttackEvent twice for one punch.
    Unsubscribe();
    _character->OnTeamChanged += Bind(this, &Self::ApplyTeam);
    _character->OnColorChanged += Bind(this, &Self::ApplyColor);
    _character->GetHealthComponent()->OnHealthChanged += Bind(this, &Self::Flinch);
    _character->GetHealthComponent()->OnKilled += Bind(this, &Self::MarkDead);
    _animationEventsHandler->OnAttack += Bind(this, &Self::RaiseAttack);
    _animationEventsHandler->OnUpgradeFinish += Bind(this, &Self::StopUpgradeAnimations);

    // The events tell only of later changes, so the present team and colour are applied by hand.
    ApplyTeam(_character->GetCharacterTeam());
    // Each character draws its own value, so figures initialized together do not share one Offset.
    SetOffset(Random().Range(0.0f, 1.0f));
    ApplyColor(_character->GetCharacterColorInfo());
    if (_animationEffectEventHandler)
        _animationEffectEventHandler->IsLocked = GameContainer::Instance()->IsWeakDevice;
}

void CharacterAnimatorController::Dispose() {
    SetEnabled(false);
    Unsubscribe();
    if (_shouldDisableAnimatorOnDispose)
        Kill();
    // Completing the tweens leaves the body at full scale; a character disposed while growing
    // would otherwise stay small, and the next PlayScaleAnimation would take that size as its
    // target.
    for (const Tween& tween : _scaleTweeners)
        tween.Complete();
}

void CharacterAnimatorController::Unsubscribe() {
    _character->OnTeamChanged.RemoveOwner(*this);
    _character->OnColorChanged.RemoveOwner(*this);
    _character->GetHealthComponent()->OnHealthChanged.RemoveOwner(*this);
    _character->GetHealthComponent()->OnKilled.RemoveOwner(*this);
    _animationEventsHandler->OnAttack.RemoveOwner(*this);
    _animationEventsHandler->OnUpgradeFinish.RemoveOwner(*this);
}

void CharacterAnimatorController::Kill() {
    // A cut takes the animator away.
    if (_animator)
        _animator->SetEnabled(false);
}

// Also snaps the animator's object to its local origin through Refresh, which SetBool and SetFloat
// do not do.
void CharacterAnimatorController::SetTrigger(AnimatorId id) {
    if (!_isAlive)
        return;
    _animator->SetTrigger(id);
    Refresh();
}

void CharacterAnimatorController::SetBool(AnimatorId id, bool value) {
    if (_isAlive)
        _animator->SetBool(id, value);
}

void CharacterAnimatorController::SetFloat(AnimatorId id, float value) {
    if (_isAlive)
        _animator->SetFloat(id, value);
}

void CharacterAnimatorController::Refresh() {
    _animator->Object().SetLocalPosition({});
}

// SetJump(true) resets JumpOut and fires JumpIn; SetJump(false) does the reverse. Death is checked
// up front because ResetTrigger, unlike SetTrigger below, goes straight to the animator.
void CharacterAnimatorController::SwitchState(bool isOn, AnimatorId enter, AnimatorId leave) {
    if (!_isAlive)
        return;
    // An opposite trigger that no transition has used would undo this one.
    _animator->ResetTrigger(isOn ? leave : enter);
    SetTrigger(isOn ? enter : leave);
}

void CharacterAnimatorController::SetJump(bool isJump) {
    SwitchState(isJump, JumpInParameter, JumpOutParameter);
}

void CharacterAnimatorController::SetSlip(bool isSlip) {
    SwitchState(isSlip, SlipInParameter, SlipOutParameter);
}

void CharacterAnimatorController::Attack(bool isAttack) {
    // Recorded even for a dead character, since the check sits in SwitchState. Flinch reads it so
    // that a hit does not break into an attack.
    _isAttack = isAttack;
    SwitchState(isAttack, AttackTriggerParameter, AttackFinishParameter);
}

// Relays the clip's Hit event, so listeners act at the moment set in the animation and not when
// Attack is called.
void CharacterAnimatorController::RaiseAttack() {
    OnAttackEvent.Raise(*_character);
}

void CharacterAnimatorController::Flinch() {
    // A health change whose last damage is 0 or less, such as one from healing, is no reason to
    // flinch.
    const bool wasHit = _character->GetHealthComponent()->LastDamageInfo().Damage > 0;
    if (wasHit && !_isAttack && IsInFight())
        SetTrigger(FlinchParameter);
}

// A dead character skips the trigger but still grows, because PlayScaleAnimation does not look at
// _isAlive.
void CharacterAnimatorController::SetGateSpawnTrigger() {
    SetTrigger(GateSpawnParameter);
    PlayScaleAnimation();
}

void CharacterAnimatorController::Dance() {
    // The clip is swapped before the trigger fires, so the dance starts with the one just drawn.
    SetAnimation(DanceAnimationName, ListUtills::GetRandomElement(_danceClips));
    SetTrigger(DanceParameter);
}

// Both flags are written each time: a Force card after a Speed card clears UpgradeSpeed, and a
// card of another type clears both. The clip's UpgradeFinish event or StartLevel ends the
// animation.
void CharacterAnimatorController::PlayUpgradeEffect(const IdleCard& card) {
    SetBool(UpgradeSpeedParameter, card.staticData.type == IdleTypes::Speed);
    SetBool(UpgradeForceParameter, card.staticData.type == IdleTypes::Force);
}

void CharacterAnimatorController::StopUpgradeAnimations() {
    SetBool(UpgradeSpeedParameter, false);
    SetBool(UpgradeForceParameter, false);
}

float CharacterAnimatorController::Offset() const {
    return _animator->GetFloat(OffsetParameter);
}

void CharacterAnimatorController::SetOffset(float offset) {
    _animator->SetFloat(OffsetParameter, offset);
}

// Asks the animator itself, and answers false once the animator is gone.
bool CharacterAnimatorController::IsInFight() const {
    return _animator && _animator->GetBool(InFightParameter);
}

void CharacterAnimatorController::SetIsInFight(bool isInFight) {
    _animator->SetBool(InFightParameter, isInFight);
}

float CharacterAnimatorController::AnimatorSpeed() const {
    return _animator->Speed();
}

void CharacterAnimatorController::SetAnimatorSpeed(float speed) {
    _animator->SetSpeed(speed);
}

void CharacterAnimatorController::ApplyTeam(CharacterTeam team) {
    if (!_animator)
        return;
    const auto info = std::ranges::find(_teamAnimationInfos, team, &TeamAnimationInfo::Team);
    // A team without an entry keeps the idle clip it had, but its culling mode is still set below.
    if (info != _teamAnimationInfos.end())
        SetIdleAnimation(ListUtills::GetRandomElement(info->IdleAnimations));
    _animator->SetCullingMode(team == CharacterTeam::None ? AnimatorCullingMode::CullCompletely
                                                          : AnimatorCullingMode::AlwaysAnimate);
}

void CharacterAnimatorController::SetAnimation(std::string_view animationName, Ref<AnimationClip> clip) {
    if (_animator)
        _animator->OverrideClip(animationName, clip);
}

void CharacterAnimatorController::ApplyColor(const CharacterColorInfo& color) {
    for (const Ref<EffectSpawner>& step : _stepEffects)
        step->Info.SourceEffect = color.StepParticle;
    // Preloading comes after the loop so that it works with the new colour's particle, which all
    // the spawners now name.
    if (!_stepEffects.empty())
        _stepEffects.front()->Preload(true);
}

// Only the root leaves its place; the parent is not moved. As the tween's target is local zero,
// the jump still ends in the right spot if the parent moves meanwhile.
void CharacterAnimatorController::JumpToCrowdPosition(const RunningCharacter& nearestCharacter, float jumpHeight,
                                                      float jumpTime) {
    _root->SetPosition(nearestCharacter.Object().Position());
    Tweens::LocalJump(_root, {}, jumpHeight, 1, jumpTime);
}

void CharacterAnimatorController::MoveToCrowdPosition(const RunningCharacter& nearestCharacter) {
    _root->SetPosition(nearestCharacter.Object().Position());
    // The duration comes from the described spawn settings, whereas the jump takes its own from
    // the caller.
    Tweens::LocalMove(_root, {}, _gateSpawnInfo.MovementDuration);
}

void CharacterAnimatorController::PlayScaleAnimation() {
    // The three tweens start together with one duration, so the first stands for all. A restart
    // midway would read a half-grown scale as the goal: a body at 0.4 of its size would stop at
    // 0.4.
    if (_scaleTweeners.front().IsActive())
        return;
    // Must be read before the scale is zeroed, as the tweens grow back to this value.
    const Vector3 scale = _root->LocalScale();
    const float duration = _gateSpawnInfo.ScaleDuration;
    _root->SetLocalScale({});
    _scaleTweeners = {
        Tweens::ScaleX(_root, scale.x, duration).SetEase(_gateSpawnInfo.XScaleCurve),
        Tweens::ScaleY(_root, scale.y, duration).SetEase(_gateSpawnInfo.YScaleCurve),
        Tweens::ScaleZ(_root, scale.z, duration).SetEase(_gateSpawnInfo.ZScaleCurve),
    };
}

}  // namespace throng
