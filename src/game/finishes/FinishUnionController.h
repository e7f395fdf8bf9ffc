#pragma once

#include "engine/device/Haptics.h"
#include "framework/device/settings/TweenInfo.h"
#include "game/finishes/FinishControllerBase.h"

namespace throng {

/// A finish in which everyone merges into the first finisher, which grows. What it then does is up to a subclass.
class FinishUnionController : public FinishControllerBase {
public:
    void Describe(Fields& fields) override;

    /// The first finisher; null until there is one.
    Ref<RunningCharacter> TargetCharacter() const { return _targetCharacter; }
    /// Where the merged character ends up.
    virtual Ref<SceneObject> FinalPoint() const { return _finalPoint; }

protected:
    void CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) override;
    void OnCharacterFinishMovePath(RunningCharacter& character) override;
    MoveDataInfo SetupDefaultMoveInfo(RunningCharacter& character) override;
    MoveDataInfo RefreshCharacterMoveInfo(MoveDataInfo info) override;
    /// Everyone has merged into the target, which may itself still be on its way.
    virtual void CompleteUnion();

private:
    void AdoptTarget(RunningCharacter& character);
    void SetGrowth(float scalePerCharacter);
    void Merge(RunningCharacter& character);

    Ref<SceneObject> _finalPoint;
    float _targetCharacterMovingTime = 0;
    float _targetCharacterMovingPercentage = 0.95f;

    TweenInfo _xScaleChangeInfo;
    TweenInfo _yScaleChangeInfo;
    TweenInfo _zScaleChangeInfo;
    float _maxPlayerScale = 0;
    float _finishedCharactersForMaxScale = 0.7f;  ///< As a share of the level's characters.

    Ref<EffectSpawner> _collisionEffect;
    Ref<EffectSpawner> _spawnSkinEffect;
    Ref<AudioSystemUnit> _characterEntrySounds;
    Ref<AudioSystemUnit> _unionCompleteSound;
    HapticType _characterEntryImpact = HapticType::None;

    Ref<RunningCharacter> _targetCharacter;
    MoveDataInfo _targetMoveData;
};

}  // namespace throng
