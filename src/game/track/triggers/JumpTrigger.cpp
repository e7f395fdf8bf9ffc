/*
 * Adds a camera change and a jump animation to the base's movement along a path. The camera is
 * switched only at the edges of a group jump: if A and B overlap, A's take-off widens the view and
 * B's landing restores it.
 */
#include "game/track/triggers/JumpTrigger.h"

#include "framework/camera/CameraController.h"
#include "framework/levels/GameContainer.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"

namespace throng {

namespace {

Ref<CameraController> MainCamera() {
    return GameContainer::Instance()->GetCameraController();
}

}  // namespace

void JumpTrigger::Describe(Fields& fields) {
    MovementTriggerBase::Describe(fields);
    fields("fovTweenInfo", _fovTweenInfo);
    fields("returnFovSwitchInfo", _returnFovSwitchInfo);
}

void JumpTrigger::Start() {
    MovementTriggerBase::Start();
    // Overwrites the described value, so that landing returns to the size the camera had at the
    // start.
    if (const Ref<CameraController> camera = MainCamera())
        _returnFovSwitchInfo.Value = camera->CameraSize();
}

void JumpTrigger::Setup(RunningCharacter& character) {
    // Asked before the base records this jumper's move, or the first one would already count as
    // moving.
    if (!IsMoving())
        MainCamera()->SwitchSize(_fovTweenInfo);
    MovementTriggerBase::Setup(character);
}

void JumpTrigger::FinishMove(RunningCharacter& character) {
    MovementTriggerBase::FinishMove(character);
    // Asked after the base has removed the move, so only the last to land passes.
    if (!IsMoving())
        MainCamera()->SwitchSize(_returnFovSwitchInfo);
}

void JumpTrigger::SetAnimation(bool isActive, RunningCharacter& character) {
    character.GetCharacterAnimatorController()->SetJump(isActive);
}

}  // namespace throng
