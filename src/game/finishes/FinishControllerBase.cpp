/*
 * Tracks finishers from the level's events and moves each along a curve into the finish area. Two
 * endings are told apart: OnLastFinishedCharacter, when nobody is left on the track, and
 * OnLastCharacterFinishMove, when in addition no finisher is still on its path. The emptied flag
 * and the counts of finishers and runners decide when each is due, since the crowd may empty
 * before or after the last run ends. Subclasses build their results on these two hooks and can
 * change how a finisher moves.
 */
#include "game/finishes/FinishControllerBase.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Random.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/camera/CameraController.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/crowd/CrowdBase.h"
#include "game/finishes/bonus/BonusControllerBase.h"
#include "game/level/LevelBase.h"

namespace throng {

namespace {

/// A jump ends in the air, short of its curve's end.
constexpr float JumpMovePercentage = 0.8f;

}  // namespace

void FinishControllerBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("level", _level);
    fields("finishBonusController", _finishBonusController);
    fields("playableGameCenter", _playableGameCenter);
    fields("fogConfiguration", _fogConfiguration);
    fields("fogChangeDuration", _fogChangeDuration);
    fields("shouldMove", _shouldMove);
    fields("bezierMoveData", _bezierMoveData);
    fields("moveBezierPercentage", _moveBezierPercentage);
    fields("moveTime", _moveTime);
    fields("moveXOffset", _moveXOffset);
    fields("characterRunSound", _characterRunSound);
    fields("jumpChance", _jumpChance);
    fields("jumpHeight", _jumpHeight);
    fields("moveTimeInJump", _moveTimeInJump);
}

void FinishControllerBase::Initialize() {
    if (!_level)
        _level = Object().GetComponentInParent<LevelBase>();
    _level->OnCharacterFinished += Bind(this, &FinishControllerBase::CurrentLevelOnOnCharacterFinished);
    _level->CrowdController()->OnCrowdEmptied += Bind(this, &FinishControllerBase::OnCrowdEmptied);
    _finishBonusController->Initialize();
}

void FinishControllerBase::Dispose() {
    _level->OnCharacterFinished -= Bind(this, &FinishControllerBase::CurrentLevelOnOnCharacterFinished);
    _level->CrowdController()->OnCrowdEmptied -= Bind(this, &FinishControllerBase::OnCrowdEmptied);
    _finishBonusController->Dispose();
    // If runners are still on their paths, the last move has not ended, so the running sound has
    // not been stopped by it.
    if (_runCharactersCount > 0)
        SfxAudioSystem::Instance()->Stop(_characterRunSound);
}

void FinishControllerBase::OnCrowdEmptied() {
    // Set before the early return, because a finisher still to be told of relies on it. If this
    // class and the level both count three, the last member died and the ending starts here. If
    // the level counts four, the fourth finisher's own event starts it.
    _isCrowdEmptied = true;
    // The level counts a finisher before it tells of it, so equal counts mean that the last member has died instead.
    if (_finishedCharactersCount == 0 || _finishedCharactersCount != _level->FinishedCharactersCount())
        return;
    OnLastFinishedCharacter();
    // When all runs ended before the crowd emptied, no later move can report the end, so it is
    // reported here. Otherwise OnMoveCompleted does it.
    if (_shouldMove && _runCharactersCount == 0)
        OnLastCharacterFinishMove();
}

void FinishControllerBase::CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int) {
    ++_finishedCharactersCount;
    character.GetCharacterMovingController()->SwitchActivity(false);
    // The runner is counted before the emptied flag is looked at, so the last finisher is already
    // on its path when OnLastFinishedCharacter is called.
    if (_shouldMove)
        RunIn(character);
    if (_isCrowdEmptied)
        OnLastFinishedCharacter();
}

void FinishControllerBase::RunIn(RunningCharacter& character) {
    // Only a finisher that finds nobody else on a path starts the sound. The count goes up before
    // the move begins, to match the decrease in OnMoveCompleted.
    if (_runCharactersCount++ == 0)
        SfxAudioSystem::Instance()->Play(_characterRunSound);
    const MoveDataInfo move = RefreshCharacterMoveInfo(CanFinishedCharacterJump() ? SetupJumpMoveInfo(character)
                                                                                  : SetupDefaultMoveInfo(character));
    const Ref<CharacterMovingController> mover = character.GetCharacterMovingController();
    mover->MovingRigidbody()->SetCollisionDetection(CollisionDetectionMode::Discrete);
    // The body is made kinematic before the path starts, so that forces and gravity do not pull it
    // off the curve.
    mover->MovingRigidbody()->SetKinematic(true);
    mover->MovePath(BezierUtils::GetPoints(move.Data, move.MovePercentage), move.Time,
                    Bind(this, [this, runner = Ref<RunningCharacter>(character)] { OnMoveCompleted(*runner); }));
}

void FinishControllerBase::OnMoveCompleted(RunningCharacter& character) {
    --_runCharactersCount;
    OnCharacterFinishMovePath(character);
    // An empty count alone is not the end: early finishers can all arrive while others are still
    // on the track.
    if (_runCharactersCount == 0 && _isCrowdEmptied)
        OnLastCharacterFinishMove();
}

void FinishControllerBase::OnLastFinishedCharacter() {
    // An override has to call this version, or the fog set for the finish is not applied.
    if (_fogConfiguration)
        RendererUtils::Apply(*_fogConfiguration, _fogChangeDuration);
}

void FinishControllerBase::OnLastCharacterFinishMove() {
    SfxAudioSystem::Instance()->Stop(_characterRunSound);
}

bool FinishControllerBase::CanFinishedCharacterJump() const {
    // Drawn afresh at each call, so it must be asked once per finisher. With evenly spread values
    // from 0 to 1, a chance of 0.2 lets about one in five jump.
    return Random().Value() < _jumpChance;
}

FinishControllerBase::MoveDataInfo FinishControllerBase::SetupJumpMoveInfo(RunningCharacter& character) {
    // A jump has no sideways bend. Its middle point is raised instead, and the path covers 0.8 of
    // the curve.
    BezierDataInfo arc = SetupAsLine(_bezierMoveData, character, 0);
    arc.Point2.y += _jumpHeight.RandomValue();
    character.GetCharacterAnimatorController()->SetTrigger(CharacterAnimatorController::JumpInParameter);
    return {arc, _moveTimeInJump.RandomValue(), JumpMovePercentage};
}

FinishControllerBase::MoveDataInfo FinishControllerBase::SetupDefaultMoveInfo(RunningCharacter& character) {
    return {SetupAsLine(_bezierMoveData, character, _moveXOffset.RandomValue()), _moveTime.RandomValue(),
            _moveBezierPercentage};
}

BezierDataInfo FinishControllerBase::SetupAsLine(BezierDataInfo data, const RunningCharacter& character,
                                                 float xOffset) {
    // The curve arrives by value, so replacing its points leaves the configured one as it was.
    data.Point1 = character.Object().Position();
    // One who finishes in the middle of a jump must come down.
    data.Point3.y = std::min(data.Point1.y, data.Point3.y);
    // The side is level and at right angles to the way to the end. From (0, 0, 0) to (0, 0, 10) it
    // is (-1, 0, 0), so an offset of 2 puts the middle point at (-2, 0, 5), and a negative offset
    // bends the path the other way.
    const Vector3 side = Normalized(glm::cross(data.Point3 - data.Point1, Axis::Up));
    data.Point2 = (data.Point1 + data.Point3) / 2.0f + side * xOffset;
    return data;
}

void FinishControllerBase::Follow(Ref<SceneObject> target, std::string_view cameraType, Action<> callback) const {
    CameraController& camera = *_level->GetCameraController();
    camera.SetCurrentTarget(target);
    camera.SetNewCameraInfo(cameraType, std::move(callback));
}

void FinishControllerBase::SpawnAt(Ref<EffectSpawner> spawner, Vector3 position) {
    // A missing spawner is accepted and simply gives no effect.
    if (!spawner)
        return;
    spawner->Object().SetPosition(position);
    EffectsUtils::Spawn(spawner);
}

}  // namespace throng
