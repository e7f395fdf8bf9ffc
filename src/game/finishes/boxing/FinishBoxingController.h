#pragma once

#include "engine/scene/Routine.h"
#include "framework/camera/CameraInfo.h"
#include "framework/levels/time/TimeManager.h"
#include "game/characters/DamageInfo.h"
#include "game/finishes/FinishUnionController.h"

namespace throng {

class CharacterBase;
class CommonInputReader;
class FinishBoxingSettings;

/// The finish of a boss level: the merged crowd boxes the boss, and a knock-out throws it down a track of multipliers.
class FinishBoxingController : public FinishUnionController {
public:
    /// FinalPunch means that the player's next blow knocks the boss out.
    enum class FinishState { None, Union, Fight, FinalPunch, Fly };

    void Describe(Fields& fields) override;
    void ApplyBossBalance(const BossLevelInfo& balance) override;
    void Initialize() override;
    void Dispose() override;
    void StarLevel() override;

    FinishState CurrentState() const { return _currentState; }
    Ref<RunningCharacter> EnemyCharacter() const { return _enemyCharacter; }
    const DamageInfo& EnemyDamageInfo() const { return _enemyDamageInfo; }
    void SetEnemyDamageInfo(const DamageInfo& info) { _enemyDamageInfo = info; }
    Ref<SceneObject> PlayableGameCenter() const override;
    Ref<SceneObject> FinalPoint() const override;

protected:
    void OnCreate() override;
    void CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) override;
    void CompleteUnion() override;
    void OnLastCharacterFinishMove() override;
    bool CanFinishedCharacterJump() const override;

private:
    void ArmPlayer();
    void SwitchFightInput(bool isActive);
    /// False if nothing changed.
    bool SwitchCharacterAttack(CharacterBase& character, bool isAttack);
    void OnTap();
    void CheckTapWindow();

    void OnBlow(CharacterBase& attacker);
    void PrepareFinalBlow(CharacterBase& attacker);
    void SpawnBlowEffects(const CharacterBase& attacker, const CharacterBase& defender, std::size_t variant);
    void StartSlowMotion();
    void EndSlowMotion(float switchDuration);

    void OnFighterKilled(RunningCharacter& loser);
    /// Ends all that keeps the fight going: its input and its pending steps.
    void StopFight();
    void LaunchBoss();
    void FollowBossFlight();
    void OnBossLanded();
    void Win();
    void FreezeBoss();
    void ThrowPlayer();
    void Lose();

    Ref<FinishBoxingSettings> _settings;
    Ref<RunningCharacter> _enemyCharacter;
    Ref<CommonInputReader> _fightInputReader;
    DamageInfo _enemyDamageInfo;
    float _delayToShowScreen = 1;
    float _delayToEnemyStartAttack = 1;
    float _refreshAnimatorInterval = 0.5f;  ///< The player punches for as long as a tap falls in each such window.

    Ref<EffectSpawner> _punchEffect;
    CameraShakeInfo _punchShake;
    HapticType _playerPunchImpact = HapticType::None;
    HapticType _enemyPunchImpact = HapticType::None;
    Ref<AudioSystemUnit> _playerPunchesSounds;
    Ref<AudioSystemUnit> _enemyPunchesSounds;

    Ref<AudioSystemUnit> _specialSounds;
    TimeChangeInfo _specialAttackTimeScale;
    TimeChangeInfo _afterSpecialAttackTimeScale;
    float _specialAttackDuration = 0;  ///< Real seconds.

    Ref<AudioSystemUnit> _pushSound;
    float _delayForPushSound = 0;  ///< Real seconds.
    float _pushForcePerCharacter = 0;
    float _minPushForce = 0;
    int _pushTime = 0;  ///< In frames.
    int _pushCounts = 1;
    TimeChangeInfo _afterFlyTimeScale;  ///< Only its duration counts: time always returns to normal.
    float _finishDelay = 0;

    float _playerPushForce = 0;
    int _playerPushIterations = 0;
    float _loseDelay = 0;

    FinishState _currentState = FinishState::None;
    DamageInfo _currentPlayerDamageInfo;
    int _tapsCount = 0;
    bool _isFightOver = false;
    bool _isInSlowMotion = false;
    RoutineHandle _pendingScreen;
    RoutineHandle _pendingEnemyAttack;
    RoutineHandle _pendingTapCheck;
    RoutineHandle _pendingSlowMotionEnd;
    RoutineHandle _pendingPushSound;
};

}  // namespace throng
