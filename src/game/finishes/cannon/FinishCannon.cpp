/*
 * Runs the cannon through its animator states, from opening and loading to the shot. AddProgress
 * counts the figures and fills the gauge; TryOpen sets the count that IsCompleted compares with.
 * Shoot only stores the order and starts the animation, and the push itself happens in OnEvent,
 * when the animation event arrives.
 */
#include "game/finishes/cannon/FinishCannon.h"

#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/device/Device.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "game/finishes/cannon/CannonFlighterCharacter.h"
#include "game/settings/GameKeys.h"

namespace throng {

void FinishCannon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("cannonAnimator", _cannonAnimator);
    fields("cannonProgress", _cannonProgress);
    fields("progressPerCharacter", _progressPerCharacter);
    fields("progressFillDuration", _progressFillDuration);
    fields("progressFillCurve", _progressFillCurve);
    fields("cannonBody", _cannonBody);
    fields("shootForce", _shootForce);
    fields("minForceMultiplier", _minForceMultiplier);
    fields("shootImpact", _shootImpact);
    fields("shootSound", _shootSound);
}

void FinishCannon::SetCurrentCannonState(CannonAnimatorState state) {
    _currentCannonState = state;
    // The trigger is the name of the enum value, so renaming a value also needs a change in the
    // animator.
    if (state != CannonAnimatorState::None)
        _cannonAnimator->SetTrigger(AnimatorId(EnumName(state)));
}

float FinishCannon::ProgressValue() const {
    return _cannonProgress->LocalScale().y;
}

void FinishCannon::SetProgressValue(float value) {
    const Vector3 scale = _cannonProgress->LocalScale();
    _cannonProgress->SetLocalScale({scale.x, value, scale.z});
}

void FinishCannon::TryOpen(int targetCount) {
    if (_currentCannonState == CannonAnimatorState::None)
        SetCurrentCannonState(CannonAnimatorState::Open);
    // Set on each call, so a later one changes the expected count without opening the cannon
    // again.
    _targetCharactersCount = targetCount;
}

void FinishCannon::AddProgress() {
    SetCurrentCannonState(CannonAnimatorState::Entry);
    // The fill follows the total count: at 0.05 a figure, the third gives 0.15 and the 25th is
    // held at 1.
    const float fill = Clamp01(_progressPerCharacter * static_cast<float>(++_addedCharactersCount));
    // Stops the running tween, so that two never scale the gauge at once.
    _progressTweener.Kill();
    _progressTweener = Tweens::ScaleY(_cannonProgress, fill, _progressFillDuration).SetEase(_progressFillCurve);
}

void FinishCannon::Shoot(CannonFlighterCharacter& fighter, float shootMultiplier, Action<> shootCallback) {
    // Drops the subscription of an earlier order before its flier and callback are replaced.
    CancelShot();
    _flighter = fighter;
    _shootMultiplier = shootMultiplier;
    _shootCallback = std::move(shootCallback);
    SetCurrentCannonState(CannonAnimatorState::Shoot);
    EventsManager::Instance().Subscribe(AnimationEventKeys::CannonShoot, this);
}

void FinishCannon::CancelShot() {
    EventsManager::Instance().Unsubscribe(AnimationEventKeys::CannonShoot, this);
}

void FinishCannon::OnEvent(std::string_view key, EventArguments /*arguments*/) {
    if (key != AnimationEventKeys::CannonShoot)
        return;
    // One order gives one shot: a repeat of the event finds no subscription.
    EventsManager::Instance().Unsubscribe(key, this);
    CallOnce(_shootCallback);
    // With a minimum of 0.1, a multiplier of 0.05 becomes 0.1, 0.6 stays and 1.4 becomes 1.
    const float power = std::max(_minForceMultiplier, std::min(_shootMultiplier, 1.0f));
    _flighter->AddForce(_cannonBody->Forward() * power * _shootForce);
    SfxAudioSystem::Instance()->Play(_shootSound);
    CurrentDevice().GetHaptics().Play(_shootImpact);
}

}  // namespace throng
