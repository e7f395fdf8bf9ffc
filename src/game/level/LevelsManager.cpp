/*
 * Builds each level with the interface blocked and, once a level finishes, stages its end as a
 * chain of timed steps. The finish records the reward owed, switches the game state and may change
 * the time scale. After one wait the sound plays under a second time scale, and after another the
 * result is shown. Both waits go through ExecuteFinishStep, which restores time and drops the rest
 * of the chain if its level is gone.
 */
#include "game/level/LevelsManager.h"

#include "engine/scene/Objects.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/time/DelayManager.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/level/LevelBase.h"
#include "game/level/OwedResultReward.h"
#include "game/level/ResultController.h"
#include "game/screens/ResultLoseScreen.h"
#include "game/settings/GameSettings.h"

namespace throng {

namespace {

constexpr Vector3 WarmUpPlace{0, -10000, 0};
constexpr float WarmUpSeconds = 3;

GameSettings& Settings() {
    return *GameManager::Instance()->GetConfig<GameSettings>();
}

}  // namespace

void LevelsManager::TimeInfo::Describe(Fields& fields) {
    fields("delay", Delay);
    fields("changeInfo", ChangeInfo);
}

void LevelsManager::Describe(Fields& fields) {
    CommonLevelsManager::Describe(fields);
    fields("loseTimeScale", _loseTimeScale);
    fields("durationOfLose", _durationOfLose);
    fields("winTimeInfo", _winTimeInfo);
    fields("loseTimeInfo", _loseTimeInfo);
    fields("winTimeScale", _winTimeScale);
    fields("durationOfWin", _durationOfWin);
    fields("loseSound", _loseSound);
    fields("winSound", _winSound);
    fields("initializeInfos", _initializeInfos);
}

// The physics settings are in force before any of the level exists, and the warm-up starts only
// once it is built.
Task<> LevelsManager::FirstCreateLevel() {
    PhysicsUtils::Apply(Settings().GamePhysics);
    // Read in a frame of its own, for the loading screen's sake.
    co_await CreateLevel({.ShouldLoadAsync = true});
    WarmUp();
}

Task<> LevelsManager::CreateLevel(CommonCreateLevelInfo request) {
    ScreensManager::Instance()->BlockUi();
    co_await CommonLevelsManager::CreateLevel(std::move(request));
    SetCameraColor(CurrentLocationInfo()->CameraColor);
    // There is a level to subscribe to only after the await above; AddUnique keeps a repeated call
    // from handling each change twice.
    GetCurrentLevel<LevelBase>()->OnBaseLevelStateChanged.AddUnique(
        Bind(this, &LevelsManager::CurrentLevelOnLevelStateChanged));
    GameStateManager::Instance()->SetGameState(GameState::Menu);
    ScreensManager::Instance()->UnBlockUi();
}

void LevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& finishInfo) {
    CommonLevelsManager::CurrentLevelOnOnLevelFinished(finishInfo);
    const bool isWin = finishInfo.IsWin;
    // In the same save pass as the win, so that no close between the finish and its payment loses what it earned.
    OwedResultReward::Owe(*GetCurrentLevel<LevelBase>(), isWin);
    GameStateManager::Instance()->SetGameState(GameState::Finish);

    // Finish info of another type casts to null and leaves the time scale alone, but the wait
    // below still runs.
    const auto* gameInfo = dynamic_cast<const LevelFinishInfo*>(&finishInfo);
    if (gameInfo && gameInfo->WithTimescale)
        TimeManager::Instance().SetTimeScale(isWin ? _winTimeScale : _loseTimeScale);
    // With a duration of 1 and a Delay of 2 in the win's TimeInfo, the sound comes 1 real second
    // after the win and the result 3 seconds after it.
    ExecuteFinishStep(isWin ? _durationOfWin : _durationOfLose, Bind(this, [this, isWin] { AnnounceResult(isWin); }));
}

void LevelsManager::WarmUp() {
    for (const PoolInitializeInfo& info : _initializeInfos) {
        PoolUtils::Initialize(info);
        // Besides filling the pool, makes one live copy far below the origin, which goes after
        // three seconds.
        Destroy(Instantiate(info.PoolObject, WarmUpPlace, Quaternion()), WarmUpSeconds);
    }
}

void LevelsManager::CurrentLevelOnLevelStateChanged(LevelState newState) {
    if (newState == LevelState::PreFinish)
        PhysicsUtils::Apply(Settings().FinishPhysics);
}

void LevelsManager::AnnounceResult(bool isWin) {
    SfxAudioSystem::Instance()->Play(isWin ? _winSound : _loseSound);
    ApplyTimeInfo(isWin ? _winTimeInfo : _loseTimeInfo, Bind(this, [this, isWin] { ShowResult(isWin); }));
}

void LevelsManager::ShowResult(bool isWin) {
    if (isWin)
        GetCurrentLevel<LevelBase>()->GetResultController()->Focus();
    else
        ScreensManager::Instance()->ShowScreen<ResultLoseScreen>();
}

// The scale holds for exactly info.Delay, since the step that ends the wait also resets it.
void LevelsManager::ApplyTimeInfo(const TimeInfo& info, Action<> callback) {
    TimeManager::Instance().SetTimeScale(info.ChangeInfo);
    ExecuteFinishStep(info.Delay, std::move(callback));
}

void LevelsManager::ExecuteFinishStep(float realSeconds, Action<> step) {
    // Bound to the manager, as time must come back to normal even if the level is replaced meanwhile.
    const Action<> proceed = Bind(this, [level = CurrentLevel(), step = std::move(step)] {
        // Reset before the step, not after it: AnnounceResult sets a new scale, which a later
        // reset would wipe out.
        TimeManager::Instance().SetDefaultImmediate();
        // The level is the one current when the wait began, so a result never shows over its
        // successor.
        if (level && level->CurrentState() != CommonLevelState::Disposed)
            step();
    });
    // Unscaled, as at a time scale of 0.1 a wait of 2 seconds would otherwise last 20.
    DelayManager::Instance()->ExecuteInTimeUnscaled(realSeconds, proceed);
}

}  // namespace throng
