/*
 * Gives triggers their shared reaction to a character of the player's team: optional switching
 * off, then sound and haptics, which a multicall lock may hold back. From its start a trigger also
 * listens for the disposal of the level it began in, and stops listening when that comes.
 */
#include "game/track/TriggerBase.h"

#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "game/level/LevelBase.h"

namespace throng {

void TriggerBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("triggerCollider", _triggerCollider);
    fields("shouldDisableAfterTrigger", _shouldDisableAfterTrigger);
    fields("shouldDisableObject", _shouldDisableObject);
    fields("triggerSound", _triggerSound);
    fields("triggerImpact", _triggerImpact);
    fields("shouldUseMulticall", _shouldUseMulticall);
    fields("triggerMulticallInfo", _triggerMulticallInfo);
}

void TriggerBase::Start() {
    _startLevel = LevelBase::Current();
    if (_startLevel)
        _startLevel->OnLevelDisposed += Bind(this, &TriggerBase::CurrentLevelOnOnLevelDisposed);
}

void TriggerBase::CurrentLevelOnOnLevelDisposed() {
    _startLevel->OnLevelDisposed -= Bind(this, &TriggerBase::CurrentLevelOnOnLevelDisposed);
}

void TriggerBase::PlayerTeamTrigger(RunningCharacter&) {
    // Done before the multicall check, so a trigger whose sound is held back is still disabled.
    if (_shouldDisableAfterTrigger)
        DisableTrigger(_shouldDisableObject);
    // The lock is consulted only when multicall is on; a refusal skips the sound and the haptics
    // together.
    if (_shouldUseMulticall && !MulticallLockerUtils::TryPlay(_triggerMulticallInfo))
        return;
    SfxAudioSystem::Instance()->Play(_triggerSound);
    CurrentDevice().GetHaptics().Play(_triggerImpact);
}

void TriggerBase::DisableTrigger(bool disableObject) {
    // The collider set in the data comes first, then the object's own; with neither, only the
    // object can be switched off.
    if (const Ref<Collider> collider = _triggerCollider ? _triggerCollider : GetComponent<Collider>())
        collider->SetEnabled(false);
    if (disableObject)
        Object().SetActive(false);
}

}  // namespace throng
