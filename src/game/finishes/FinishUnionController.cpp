/*
 * Makes the first character to finish the target, and lets the later ones run into it, vanish and
 * add to its size. CurrentLevelOnOnCharacterFinished() picks the target, the two move-info methods
 * send it to the final point and aim the others at it, and OnCharacterFinishMovePath() turns an
 * arrival into a merge. The path kept in _targetMoveData links the two kinds of runner, so it has
 * to be stored before a follower's path is refreshed. Once nobody but the target is left running,
 * CompleteUnion() dresses it and plays the closing effects.
 */
#include "game/finishes/FinishUnionController.h"

#include "engine/device/Device.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/effects/EffectSpawner.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/looks/CharacterVisualController.h"
#include "game/characters/looks/PlayerVisualControllerImplementation.h"
#include "game/crowd/CrowdBase.h"
#include "game/level/LevelBase.h"

namespace throng {

void FinishUnionController::Describe(Fields& fields) {
    FinishControllerBase::Describe(fields);
    fields("finalPoint", _finalPoint);
    fields("targetCharacterMovingTime", _targetCharacterMovingTime);
    fields("targetCharacterMovingPercentage", _targetCharacterMovingPercentage);
    fields("xScaleChangeInfo", _xScaleChangeInfo);
    fields("yScaleChangeInfo", _yScaleChangeInfo);
    fields("zScaleChangeInfo", _zScaleChangeInfo);
    fields("maxPlayerScale", _maxPlayerScale);
    fields("finishedCharactersForMaxScale", _finishedCharactersForMaxScale);
    fields("collisionEffect", _collisionEffect);
    fields("spawnSkinEffect", _spawnSkinEffect);
    fields("characterEntrySounds", _characterEntrySounds);
    fields("unionCompleteSound", _unionCompleteSound);
    fields("characterEntryImpact", _characterEntryImpact);
}

void FinishUnionController::CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) {
    // The base call comes first, while the target may still be null: the move-info methods tell
    // the first finisher by that null, so adopting it earlier would put it on the followers'
    // branch.
    FinishControllerBase::CurrentLevelOnOnCharacterFinished(character, finishedCount);
    if (!_targetCharacter)
        AdoptTarget(character);
}

void FinishUnionController::AdoptTarget(RunningCharacter& character) {
    _targetCharacter = character;
    // With a share of 0.7 and 20 characters, full size takes 14 merges; growing from 1 to 2.4 then
    // gives 0.1 a merge. A level count of 0 gives no growth instead of a division by zero.
    const float mergesToFullSize = _finishedCharactersForMaxScale * static_cast<float>(Level()->CharactersCount());
    SetGrowth(mergesToFullSize > 0 ? (_maxPlayerScale - character.TargetScale().x) / mergesToFullSize : 0);
    if (_collisionEffect)
        _collisionEffect->Info.SourceEffect = character.GetCharacterColorInfo().JoinParticle;
}

void FinishUnionController::SetGrowth(float scalePerCharacter) {
    _xScaleChangeInfo.Value = _yScaleChangeInfo.Value = _zScaleChangeInfo.Value = scalePerCharacter;
}

FinishControllerBase::MoveDataInfo FinishUnionController::SetupDefaultMoveInfo(RunningCharacter& character) {
    if (_targetCharacter)
        return FinishControllerBase::SetupDefaultMoveInfo(character);
    BezierDataInfo data = BezierMoveData();
    data.Point3 = FinalPoint()->Position();
    return {SetupAsLine(data, character, 0), _targetCharacterMovingTime, _targetCharacterMovingPercentage};
}

FinishControllerBase::MoveDataInfo FinishUnionController::RefreshCharacterMoveInfo(MoveDataInfo info) {
    if (!_targetCharacter) {
        _targetMoveData = info;
        return info;
    }
    // Head for where the target will be on arrival.
    const float timeShare = _targetMoveData.Time > 0 ? info.Time / _targetMoveData.Time : 1;
    // A follower that needs 2 s against the target's 4 s has a time share of 0.5; at a moving
    // percentage of 0.95 it aims at 0.475 along the target's curve.
    info.Data.Point3 = BezierUtils::GetPoint(_targetMoveData.Data, timeShare * _targetCharacterMovingPercentage);
    return info;
}

void FinishUnionController::OnCharacterFinishMovePath(RunningCharacter& character) {
    if (&character == _targetCharacter.Get())
        character.GetCharacterMovingController()->RotationTransform()->SetLocalRotation(FromEuler({}));
    else
        Merge(character);

    // The one who is still running is the target, which is the slowest.
    const bool isLoneFinisher = RunCharactersCount() == 0 && FinishedCharactersCount() == 1;
    // Tested after the merge above, so the last follower has been counted into the size. A lone
    // finisher has no follower to trigger this and completes the union by its own arrival.
    if (RunCharactersCount() == 1 || isLoneFinisher)
        CompleteUnion();
}

void FinishUnionController::Merge(RunningCharacter& character) {
    // Tested before growing, so the merge that passes the limit still counts in full, and growth
    // stops from the next one.
    if (_targetCharacter->TargetScale().x > _maxPlayerScale)
        SetGrowth(0);
    _targetCharacter->ChangeScale(_xScaleChangeInfo, VectorAxis::X);
    _targetCharacter->ChangeScale(_yScaleChangeInfo, VectorAxis::Y);
    _targetCharacter->ChangeScale(_zScaleChangeInfo, VectorAxis::Z);
    character.HideCharacter(/*shouldDispose=*/true);

    SpawnAt(_collisionEffect, _targetCharacter->Object().Position());
    CurrentDevice().GetHaptics().Play(_characterEntryImpact);
    SfxAudioSystem::Instance()->Play(_characterEntrySounds);
}

void FinishUnionController::CompleteUnion() {
    const Ref<CharacterVisualController> looks = _targetCharacter->VisualController();
    const auto playerLook = looks->Implementation().As<PlayerVisualControllerImplementation>();
    if (playerLook && Level()->CrowdController()->IsAliveStartCharacter())
        playerLook->RefreshSkin();
    looks->SetGloves();
    SfxAudioSystem::Instance()->Play(_unionCompleteSound);
    SpawnAt(_spawnSkinEffect, _targetCharacter->CenterPoint()->Position());
}

}  // namespace throng
