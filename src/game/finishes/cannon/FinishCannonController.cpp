/*
 * Runs the cannon finish as a chain of callbacks: characters jump into the cannon, it closes, the
 * targeting screen returns a power, and one flighter is fired and followed by the camera until its
 * flight ends. Each stage starts the next through a callback handed to a path move, a timer, a
 * camera follow, a screen or the cannon, so the order rests on these hand-overs and not on an
 * update loop. The stages share the cannon, whose progress becomes the flighter's fuel, and the
 * flighter, which is initialized only when the shot is made.
 */
#include "game/finishes/cannon/FinishCannonController.h"

#include "engine/device/Device.h"
#include "engine/scene/Objects.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/ragdoll/CharacterRagdollController.h"
#include "game/finishes/cannon/CannonFlighterCharacter.h"
#include "game/finishes/cannon/CannonFlighterFuelController.h"
#include "game/finishes/cannon/CannonScreens.h"
#include "game/finishes/cannon/FinishCannon.h"
#include "game/level/LevelBase.h"

namespace throng {

void FinishCannonController::Describe(Fields& fields) {
    FinishControllerBase::Describe(fields);
    fields("finishCannon", _finishCannon);
    fields("bezierJumpData", _bezierJumpData);
    fields("jumpTime", _jumpTime);
    fields("characterEntryEffect", _characterEntryEffect);
    fields("characterEntrySounds", _characterEntrySounds);
    fields("characterEntryImpact", _characterEntryImpact);
    fields("delayToClose", _delayToClose);
    fields("targetingTapImpact", _targetingTapImpact);
    fields("flighter", _flighter);
    fields("landingTemplate", _landingTemplate);
    fields("finishFlighterForce", _finishFlighterForce);
    fields("fillCameraTarget", _fillCameraTarget);
    fields("targetingCameraTarget", _targetingCameraTarget);
    fields("fillCameraType", _fillCameraType);
    fields("targetingCameraType", _targetingCameraType);
    fields("flighterCameraType", _flighterCameraType);
    fields("flighterFinishCameraType", _flighterFinishCameraType);
}

// The flighter is already there when the finish starts, so it is switched off here and its object
// stays inactive until OnFired.
void FinishCannonController::Initialize() {
    FinishControllerBase::Initialize();
    _flighter->GetCharacterMovingController()->SwitchActivity(false);
    _flighter->Object().SetActive(false);
}

void FinishCannonController::Dispose() {
    FinishControllerBase::Dispose();
    // While the cannon is still in the None state, the return leaves both the shot and the
    // flighter untouched.
    if (_finishCannon->CurrentCannonState() == CannonAnimatorState::None)
        return;
    _finishCannon->CancelShot();
    _flighter->OnFinishFlight.RemoveOwner(*this);
    _flighter->Dispose();
}

// The running count goes to the cannon at each arrival, and the cannon itself decides whether that
// is enough to open.
void FinishCannonController::CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) {
    FinishControllerBase::CurrentLevelOnOnCharacterFinished(character, finishedCount);
    _finishCannon->TryOpen(finishedCount);
}

void FinishCannonController::OnLastFinishedCharacter() {
    FinishControllerBase::OnLastFinishedCharacter();
    Follow(_fillCameraTarget, _fillCameraType);
}

void FinishCannonController::OnCharacterFinishMovePath(RunningCharacter& character) {
    // The arc is a local copy, so one character's start and middle point do not leak into the jump
    // of the next.
    BezierDataInfo arc = _bezierJumpData;
    arc.Point1 = character.Object().Position();
    const Vector3 middle = (arc.Point1 + BezierMoveData().Point3->Position()) / 2.0f;
    // Only y is kept from the configured middle point. The x and z are computed for each jump,
    // because the start depends on where this character stands.
    arc.Point2 = {middle.x, arc.Point2.y, middle.z};
    character.GetCharacterAnimatorController()->SetTrigger(CharacterAnimatorController::JumpInParameter);
    // The callback holds a Ref of its own, because it runs when the jump is over, long after this
    // call and its reference parameter have ended.
    character.GetCharacterMovingController()->MovePath(
        BezierUtils::GetPoints(arc), _jumpTime,
        Bind(this, [this, jumper = Ref<RunningCharacter>(character)] { Load(*jumper); }), /*speed=*/0);
}

// Runs once for each character, at the end of its jump. The trigger is set before HideCharacter,
// which is also told to dispose of the character.
void FinishCannonController::Load(RunningCharacter& character) {
    _finishCannon->AddProgress();
    character.GetCharacterAnimatorController()->SetTrigger(CharacterAnimatorController::JumpOutParameter);
    character.HideCharacter(/*shouldDispose=*/true);
    EffectsUtils::Spawn(_characterEntryEffect);
    CurrentDevice().GetHaptics().Play(_characterEntryImpact);
    SfxAudioSystem::Instance()->Play(_characterEntrySounds);
    // Progress was added above, so this character's own entry already counts in the test. Both
    // conditions are needed: an empty crowd alone does not close the cannon, nor does a completed
    // cannon while characters remain.
    if (IsCrowdEmptied() && _finishCannon->IsCompleted())
        Level()->ExecuteInTime(_delayToClose, Bind(this, &FinishCannonController::FinishCannonLoading));
}

// The targeting screen is passed as the callback of the camera move, so the player is not asked to
// aim before the camera has turned to the cannon.
void FinishCannonController::FinishCannonLoading() {
    _finishCannon->Close();
    Follow(_targetingCameraTarget, _targetingCameraType, Bind(this, &FinishCannonController::ShowTargetingScreen));
}

void FinishCannonController::ShowTargetingScreen() {
    const auto info = std::make_shared<CannonTargetingScreenShowInfo>();
    // The screen hands its result straight to Shoot as the multiplier.
    info->CompleteCallback = Bind(this, &FinishCannonController::Shoot);
    ScreensManager::Instance()->ShowScreen<CannonTargetingScreen>(info);
}

void FinishCannonController::Shoot(float shootMultiplier) {
    // The guard reads the cannon's own state instead of a flag here, so a repeated call during the
    // shot neither initializes the flighter again nor restarts the shot.
    if (_finishCannon->CurrentCannonState() == CannonAnimatorState::Shoot)
        return;
    CurrentDevice().GetHaptics().Play(_targetingTapImpact);
    ScreensManager::Instance()->HideScreen<CannonTargetingScreen>();
    // The flighter is made ready before the cannon gets it: first Initialize, then the fuel, then
    // the subscription to the flight's end. The fuel comes from how far the cannon was loaded,
    // while shootMultiplier affects only the shot.
    _flighter->Initialize();
    _flighter->GetCannonFlighterFuelController()->SetCurrentFuelLevel(_finishCannon->ProgressValue());
    _flighter->OnFinishFlight.AddUnique(Bind(this, &FinishCannonController::OnFinishFlight));
    _finishCannon->Shoot(*_flighter, shootMultiplier, Bind(this, &FinishCannonController::OnFired));
}

// The cannon calls this back once it has fired. The flighter's object becomes active only now, and
// the flight screen waits for the camera to reach it.
void FinishCannonController::OnFired() {
    _flighter->Object().SetActive(true);
    Follow(_flighter->CenterPoint(), _flighterCameraType, Bind(this, &FinishCannonController::ShowFlightScreen));
}

void FinishCannonController::ShowFlightScreen() {
    const auto info = std::make_shared<CannonFlighterScreenShowInfo>();
    info->Character = _flighter;
    ScreensManager::Instance()->ShowScreen<CannonFlighterScreen>(info);
}

// Ends the level as a win whatever the bonus is. The multiplier is set before FinishLevel, so that
// it is in place when the level closes.
void FinishCannonController::OnFinishFlight(float bonusValue) {
    ScreensManager::Instance()->HideScreen<CannonFlighterScreen>();
    _flighter->OnFinishFlight.RemoveOwner(*this);
    // The camera gets an object of its own at the landing point, because the force below still
    // pushes the flighter's ragdoll, and the view should not be dragged along with it.
    const Ref<SceneObject> landing =
        Instantiate(_landingTemplate, _flighter->Object().Position(), FromEuler({}), Object());
    _flighter->GetCharacterRagdollController()->AddForce(_finishFlighterForce);
    Follow(landing, _flighterFinishCameraType);
    Level()->SetCoinsMultiplier(bonusValue);
    Level()->FinishLevel(/*isWin=*/true);
}

}  // namespace throng
