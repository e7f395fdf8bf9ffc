/*
 * Lets each finisher dance as it arrives, then changes the camera, shows the celebration and wins
 * the level after a delay once nobody is left on the track.
 */
#include "game/finishes/DummyFinishController.h"

#include "framework/camera/CameraController.h"
#include "framework/camera/CameraTypes.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/level/LevelBase.h"

namespace throng {

void DummyFinishController::Describe(Fields& fields) {
    FinishControllerBase::Describe(fields);
    fields("delayToWin", _delayToWin);
    fields("celebration", _celebration);
}

void DummyFinishController::CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) {
    FinishControllerBase::CurrentLevelOnOnCharacterFinished(character, finishedCount);
    character.GetCharacterAnimatorController()->Dance();
    // The base call switches the mover off, so switching it on again has to come after it.
    character.GetCharacterMovingController()->SwitchActivity(true);
}

void DummyFinishController::OnLastFinishedCharacter() {
    FinishControllerBase::OnLastFinishedCharacter();
    Level()->GetCameraController()->SetNewCameraInfo(CameraTypes::BonusLevelWin);
    if (_celebration)
        _celebration->SetActive(true);
    // The wait starts when the track is empty, even if some finishers are still on their paths.
    Level()->ExecuteInTime(_delayToWin, Bind(this, [this] { Level()->FinishLevel(/*isWin=*/true); }));
}

}  // namespace throng
