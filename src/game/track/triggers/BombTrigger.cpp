/*
 * Runs a bomb from its first entrant to its own destruction. Entries and exits keep a list of who
 * is inside, and the first entry also arms the fuse. When that runs out, Explode damages those
 * still listed, so whoever has left in time is spared. The armed flag is never lowered, so a bomb
 * goes off once at most.
 */
#include "game/track/triggers/BombTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/scene/Objects.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/time/DelayManager.h"
#include "framework/effects/EffectSpawner.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"

namespace throng {

void BombTrigger::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("delayExplosion", _delayExplosion);
    fields("damageInfo", _damageInfo);
    fields("additionalHeightPoint", _additionalHeightPoint);
    fields("explodeEffect", _explodeEffect);
    fields("flashEffect", _flashEffect);
    fields("activateZone", _activateZone);
    fields("deactivateZone", _deactivateZone);
    fields("animator", _animator);
    fields("explosionImpact", _explosionImpact);
    fields("explosionSound", _explosionSound);
}

void BombTrigger::Start() {
    TriggerBase::Start();
    // Not armed yet, so this shows the deactivated zone and hides the other.
    ShowZone();
}

void BombTrigger::CurrentLevelOnOnLevelDisposed() {
    TriggerBase::CurrentLevelOnOnLevelDisposed();
    // The one handle holds first the fuse and later the deferred destruction, so this cancels
    // whichever is due.
    _pendingCall.Stop();
}

void BombTrigger::AnyTrigger(RunningCharacter& character) {
    const Ref<RunningCharacter> entrant = character;
    // Listed once however often the entry is reported, so that a single blast cannot damage the
    // same character twice.
    if (std::ranges::find(_charactersInside, entrant) == _charactersInside.end())
        _charactersInside.push_back(entrant);
    if (!_isArmed)
        Arm();
}

void BombTrigger::AnyExit(RunningCharacter& character) {
    std::erase(_charactersInside, Ref(character));
}

void BombTrigger::Arm() {
    _isArmed = true;
    EffectsUtils::Spawn(_flashEffect);
    _animator->SetTrigger("Activate");
    // Has to follow the raising of the flag, which decides the zone that is shown.
    ShowZone();
    _pendingCall = DelayManager::Instance()->ExecuteInTime(_delayExplosion, Bind(this, &BombTrigger::Explode));
}

void BombTrigger::ShowZone() const {
    _deactivateZone->SetActive(!_isArmed);
    _activateZone->SetActive(_isArmed);
}

void BombTrigger::Explode() {
    EffectsUtils::Spawn(_explodeEffect);
    CurrentDevice().GetHaptics().Play(_explosionImpact);
    SfxAudioSystem::Instance()->Play(_explosionSound);

    // The list is emptied before anyone is hurt, so an exit reported during the damage cannot
    // erase from the list being walked.
    for (const Ref<RunningCharacter>& victim : std::exchange(_charactersInside, {})) {
        // A finisher has lost its colliders, so its leaving was never reported.
        if (!victim || victim->IsFinished())
            continue;
        const Vector3 aim = victim->CenterPoint()->Position() + Axis::Up * _additionalHeightPoint;
        // Rewritten for each victim. From a bomb at the origin, a centre at (3, 1, 0) raised by 3
        // gives the aim (3, 4, 0) and the direction (0.6, 0.8, 0).
        _damageInfo.ForceDirection = Normalized(aim - Object().Position());
        victim->GetHealthComponent()->TryDamage(_damageInfo);
    }
    _pendingCall = DelayManager::Instance()->ExecuteInEndOnFrame(Bind(this, [this] { Destroy(Object()); }));
}

}  // namespace throng
