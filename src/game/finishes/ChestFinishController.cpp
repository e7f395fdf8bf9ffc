/*
 * Plays the end of a bonus level as a chain of timed steps. When the last finisher's run ends, the
 * target character gets its punching animation and, after a delay, jumps along a curve. The end of
 * that path calls FinishJump, which triggers the chest and schedules the open effect, the turn and
 * the win. The steps from the jump on use the target character without a check, so one must exist
 * by then.
 */
#include "game/finishes/ChestFinishController.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/camera/CameraTypes.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/level/LevelBase.h"

namespace throng {

namespace {

constexpr AnimatorId HitParameter{"Hit"};

}  // namespace

void ChestFinishController::Describe(Fields& fields) {
    FinishUnionController::Describe(fields);
    fields("bezierJumpData", _bezierJumpData);
    fields("jumpDelay", _jumpDelay);
    fields("jumpTime", _jumpTime);
    fields("height", _height);
    fields("jumpCurve", _jumpCurve);
    fields("jumpSound", _jumpSound);
    fields("chestAnimator", _chestAnimator);
    fields("landingEffect", _landingEffect);
    fields("chestOpenEffect", _chestOpenEffect);
    fields("chestOpenSound", _chestOpenSound);
    fields("chestOpenEffectDelay", _chestOpenEffectDelay);
    fields("delayToWin", _delayToWin);
    fields("rotateDelay", _rotateDelay);
    fields("rotateSpeed", _rotateSpeed);
    fields("rotateAngle", _rotateAngle);
}

bool ChestFinishController::CanFinishedCharacterJump() const {
    // While there is no target character, the answer is no and the base class is not asked, so a
    // finisher that arrives then runs in without a jump.
    return TargetCharacter() && FinishUnionController::CanFinishedCharacterJump();
}

void ChestFinishController::CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) {
    // Checked before the base call, so it sees the target as it stood before this finisher was
    // handled. The camera follows the finisher only while there is no target.
    if (!TargetCharacter())
        Follow(character.Object(), CameraTypes::BonusLevelUnion);
    FinishUnionController::CurrentLevelOnOnCharacterFinished(character, finishedCount);
}

void ChestFinishController::OnLastCharacterFinishMove() {
    FinishUnionController::OnLastCharacterFinishMove();
    TargetCharacter()->GetCharacterAnimatorController()->SetPunchingChest();
    Level()->ExecuteInTime(_jumpDelay, Bind(this, &ChestFinishController::Jump));
}

void ChestFinishController::Jump() {
    RunningCharacter& jumper = *TargetCharacter();
    // The changes go into a local curve, so the random height does not pile up in the settings.
    BezierDataInfo arc = _bezierJumpData;
    arc.Point1 = jumper.Object().Position();
    arc.Point2.y += _height.RandomValue();
    Follow(jumper.Object(), CameraTypes::BonusLevelJump);
    SfxAudioSystem::Instance()->Play(_jumpSound);
    jumper.GetCharacterMovingController()->MovePath(BezierUtils::GetPoints(arc), _jumpTime.RandomValue(),
                                                    Bind(this, &ChestFinishController::FinishJump), /*speed=*/1,
                                                    Ease::Custom, /*shouldLook=*/false, _jumpCurve);
}

void ChestFinishController::FinishJump() {
    SceneObject& jumper = TargetCharacter()->Object();
    SpawnAt(_landingEffect, jumper.Position());
    SfxAudioSystem::Instance()->Play(_chestOpenSound);
    _chestAnimator->SetTrigger(HitParameter);
    Follow(jumper, CameraTypes::BonusLevelWin);

    // The three waits all start at the landing and do not wait for each other. With the defaults,
    // the turn starts at 0 seconds, the effect at 0.5 and the win at 1.
    Level()->ExecuteInTime(_chestOpenEffectDelay, Bind(this, [this] { EffectsUtils::Spawn(_chestOpenEffect); }));
    Level()->ExecuteInTime(_rotateDelay, Bind(this, &ChestFinishController::TurnRound));
    Level()->ExecuteInTime(_delayToWin, Bind(this, [this] { Level()->FinishLevel(/*isWin=*/true); }));
}

void ChestFinishController::TurnRound() {
    // A speed of 2 gives a turn of half a second. A speed of zero or less gives a duration of 0
    // and avoids a division by zero.
    const float duration = _rotateSpeed > 0 ? 1 / _rotateSpeed : 0;
    Tweens::Rotate(TargetCharacter()->Object(), Vector3(0, _rotateAngle, 0), duration).SetEase(Ease::Linear);
}

}  // namespace throng
