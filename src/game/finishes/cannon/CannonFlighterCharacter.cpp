/*
 * Carries the flier from its frozen wait to its landing. Initialize switches the mover off,
 * AddForce switches it on and pushes, and the first contact with the ground layer stops everything
 * and raises OnFinishFlight with the multiplier.
 */
#include "game/finishes/cannon/CannonFlighterCharacter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/time/DelayManager.h"
#include "game/characters/CharacterMovingController.h"
#include "game/finishes/bonus/BonusTarget.h"
#include "game/finishes/cannon/CannonFlighterFuelController.h"
#include "game/settings/GameLayers.h"

namespace throng {

void CannonFlighterCharacter::Describe(Fields& fields) {
    CharacterBase::Describe(fields);
    fields("bodyRenderer", _bodyRenderer);
    fields("cannonFlighterFuelController", _cannonFlighterFuelController);
    fields("delayOnFlySound", _delayOnFlySound);
    fields("flySound", _flySound);
}

void CannonFlighterCharacter::Initialize() {
    CharacterBase::Initialize();
    GetCharacterMovingController()->SwitchActivity(false);
}

void CannonFlighterCharacter::Dispose() {
    // The delayed sound calls back into this object, so it is stopped before the object is torn
    // down.
    _pendingFlySound.Stop();
    CharacterBase::Dispose();
}

void CannonFlighterCharacter::ApplyColorType(CharacterColorType type) {
    CharacterBase::ApplyColorType(type);
    // A colour without a main material leaves the body as it was.
    if (const Ref<Material> material = GetCharacterColorInfo().MainMaterial)
        _bodyRenderer->SetSharedMaterial(material);
}

void CannonFlighterCharacter::AddForce(Vector3 shootForce) {
    // The mover has been off since Initialize, so it is switched on before it gets the force.
    GetCharacterMovingController()->SwitchActivity(true);
    PlayStarEffect();
    GetCharacterMovingController()->AddForce(shootForce);
    _pendingFlySound = DelayManager::Instance()->ExecuteInTime(
        _delayOnFlySound, Bind(this, [this] { SfxAudioSystem::Instance()->Play(_flySound); }));
}

void CannonFlighterCharacter::OnCollisionEnter(const Collision& collision) {
    // Contacts with other layers do not end the flight, and a finished character ignores later
    // ones.
    if (IsFinished() || collision.Other->Layer() != GameLayers::Get().Ground)
        return;
    const Ref<BonusTarget> marker = collision.Other->GetComponent<BonusTarget>();
    FinishCharacter();
    GetCharacterMovingController()->Stop();
    StopStarEffect();
    KillCharacter(CharacterKillType::Ragdoll);
    if (marker)
        marker->Collide();
    // Raised last, when the mover has already stopped. A marker worth 3 gives 3, while bare ground
    // gives 1.
    OnFinishFlight.Raise(marker ? marker->Value() : 1);
}

}  // namespace throng
