#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/math/BezierUtils.h"
#include "framework/core/scene/RendererUtils.h"
#include "framework/core/values/MinMax.h"

namespace throng {

class AudioSystemUnit;
class BonusControllerBase;
class EffectSpawner;
class LevelBase;
class RunningCharacter;
struct BossLevelInfo;

/// The mini-game at the end of a level. It runs each finisher into the finish area; a subclass decides the result.
class FinishControllerBase : public Component, public IFullInititable {
public:
    /// One finisher's way into the finish area.
    struct MoveDataInfo {
        BezierDataInfo Data;
        float Time = 0;
        float MovePercentage = 1;  ///< The share of the curve to cover.
    };

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    virtual void StarLevel() {}
    /// Comes before Initialize. Only a finish with a boss has a use for it.
    virtual void ApplyBossBalance(const BossLevelInfo& /*balance*/) {}

    virtual Ref<SceneObject> PlayableGameCenter() const { return _playableGameCenter; }

protected:
    virtual void CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount);
    /// Nobody is left on the track.
    virtual void OnLastFinishedCharacter();
    /// A finisher has come to the end of its path.
    virtual void OnCharacterFinishMovePath(RunningCharacter& /*character*/) {}
    /// Every finisher has.
    virtual void OnLastCharacterFinishMove();

    virtual bool CanFinishedCharacterJump() const;
    /// The move of a finisher that does not jump.
    virtual MoveDataInfo SetupDefaultMoveInfo(RunningCharacter& character);
    /// The last word on every move.
    virtual MoveDataInfo RefreshCharacterMoveInfo(MoveDataInfo info) { return info; }
    /// A level curve from the character to the end of `data`, bent sideways by `xOffset`.
    static BezierDataInfo SetupAsLine(BezierDataInfo data, const RunningCharacter& character, float xOffset);

    /// Turns the level's camera on the target with that preset, and calls back when the blend has ended.
    void Follow(Ref<SceneObject> target, std::string_view cameraType, Action<> callback = nullptr) const;
    /// Moves the spawner there first. It may be null.
    static void SpawnAt(Ref<EffectSpawner> spawner, Vector3 position);

    Ref<LevelBase> Level() const { return _level; }
    Ref<BonusControllerBase> FinishBonusController() const { return _finishBonusController; }
    const BezierData& BezierMoveData() const { return _bezierMoveData; }
    bool IsCrowdEmptied() const { return _isCrowdEmptied; }
    int FinishedCharactersCount() const { return _finishedCharactersCount; }
    /// The finishers that are still on their paths.
    int RunCharactersCount() const { return _runCharactersCount; }

private:
    void RunIn(RunningCharacter& character);
    MoveDataInfo SetupJumpMoveInfo(RunningCharacter& character);
    void OnMoveCompleted(RunningCharacter& character);
    void OnCrowdEmptied();

    Ref<LevelBase> _level;  ///< The one above it, when unset.
    Ref<BonusControllerBase> _finishBonusController;
    Ref<SceneObject> _playableGameCenter;
    std::optional<FogConfiguration> _fogConfiguration;  ///< Without one, the location's fog stays.
    float _fogChangeDuration = 0;

    bool _shouldMove = true;  ///< When off, finishers stay where they crossed the line.
    BezierData _bezierMoveData;
    float _moveBezierPercentage = 1;
    MinMaxFloat _moveTime;
    MinMaxFloat _moveXOffset;
    Ref<AudioSystemUnit> _characterRunSound;
    float _jumpChance = 0.2f;
    MinMaxFloat _jumpHeight;
    MinMaxFloat _moveTimeInJump;

    bool _isCrowdEmptied = false;
    int _finishedCharactersCount = 0;
    int _runCharactersCount = 0;
};

}  // namespace throng
