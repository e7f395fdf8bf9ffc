/*
 * Runs the cycle of building, starting, finishing and destroying the current level, and turns each
 * run into saved counters and analytics events. CreateLevel fills in the request, removes the old
 * level and builds the new one, whose OnLevelFinished event leads back here to report the result
 * and count a win. Saving during a started level leaves a record of its time and progress;
 * finishing or restarting clears it, and a record still there when CreateLevel ends is reported as
 * a level the player left. StartLevel and RestartLevel need a current level.
 */
#include "framework/levels/CommonLevelsManager.h"

#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/camera/CameraController.h"
#include "framework/core/scene/RendererUtils.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/startup/GameManager.h"

namespace throng {

namespace {

namespace Keys = AnalyticsKeys::Levels;

AnalyticsParameters LevelParameters(const CurrentLevelAnalyticsInfo& info) {
    return {
        {Keys::Parameters::Number, info.LevelNumber}, {Keys::Parameters::Level, info.LevelName},
        {Keys::Parameters::Count, info.LevelCount},   {Keys::Parameters::Diff, info.LevelDiff},
        {Keys::Parameters::Loop, info.LevelLoop},     {Keys::Parameters::Random, info.LevelRandom},
        {Keys::Parameters::Type, info.LevelType},     {Keys::Parameters::GameMode, info.LevelGameMode},
    };
}

// Pushes the event out with everything queued instead of leaving it to wait for a later send.
void SendAtOnce(const std::string& eventName, const AnalyticsParameters& parameters) {
    AnalyticsManager::Instance().SendEvent(eventName, parameters, AnalyticsType::CustomEvents);
    AnalyticsManager::Instance().ForceSendAllEvents();
}

// Each part of the look has its own bit in the config. All is -1, which has every bit set, so the
// default request applies all three.
void ApplyLocation(const CommonLocationInfo& location, CommonLevelCreateConfig config) {
    if (HasAny(config, CommonLevelCreateConfig::ApplyLocationSkybox))
        CurrentEnvironment().Skybox = location.SkyboxMaterial;
    if (HasAny(config, CommonLevelCreateConfig::ApplyLocationEnvironmentColor))
        location.ApplyAmbientLight();
    if (HasAny(config, CommonLevelCreateConfig::ApplyLocationFog))
        RendererUtils::Apply(location.FogConfiguration);
}

}  // namespace

void CommonLevelsManager::Initialize() {
    DataSaverMonoBehaviour::Initialize();
    _currentLocationsSettings = GameManager::Instance()->GetConfig<CommonLocationsSettings>();
    AnalyticsManager::Instance().DummyCall();
}

void CommonLevelsManager::SaveData() {
    // Only a started level is recorded. One that is merely initialised or already finished has no
    // run to report as left.
    if (_currentLevel && _currentLevel->CurrentState() == CommonLevelState::Started)
        SaveExitLvlInfo();
}

// The request is taken by value because a coroutine can outlive its caller's arguments: the copy
// stays valid while the template loads.
Task<> CommonLevelsManager::CreateLevel(CommonCreateLevelInfo request) {
    _isReplayLevel = request.IsLevelReplay;
    // The location must be settled before the level, since a missing level is looked up in the
    // location.
    if (!request.LocationInfo)
        request.LocationInfo = _currentLocationsSettings->CurrentLocation();
    if (!request.LevelInfo)
        request.LevelInfo = request.LocationInfo->CurrentLevel();
    if (HasAny(request.Config, CommonLevelCreateConfig::DestroyOldLevel))
        DestroyCurrentLevel();
    if (HasAny(request.Config, CommonLevelCreateConfig::CreateNewLevel))
        co_await CreateNewLevel(request);
    // This comes last because the report is built from the analytics of the level that now stands.
    ReportLevelLeftRunning();
}

Task<> CommonLevelsManager::CreateLevelAsync(CommonCreateLevelInfo request) {
    request.ShouldLoadAsync = true;
    return CreateLevel(std::move(request));
}

void CommonLevelsManager::StartLevel() {
    // The counter goes up before the event, so it then equals the LevelCount worked out when the
    // level was built, as long as no other start came between.
    StatisticsManager::Instance().StartedLevelsCount.Increment();
    AnalyticsParameters parameters = LevelParameters(_currentLevelAnalytics);
    EditStartEventData(parameters);
    SendAtOnce(Keys::LevelStart, parameters);
    // The level starts after its start event is sent, so even a level that finishes inside this
    // call reports its start first.
    _currentLevel->StartLevel();
}

Task<> CommonLevelsManager::RestartLevel() {
    // Cleared first, or the CreateLevel below would find the record and report the same run again
    // as left.
    _runningLevel.Set(LastCommonLevelSavedProgressInfo::Empty());
    _currentLevelAnalytics.PlayTime = ToInt(_currentLevel->PlayTime());
    _currentLevelAnalytics.Result = Keys::Values::Reload;
    InvokeFinishEvent(_currentLevelAnalytics);
    co_await CreateLevel();
}

void CommonLevelsManager::DestroyCurrentLevel() {
    if (!_currentLevel)
        return;
    // Listeners to OnLevelDisposed still find the level through CurrentLevel, because the pointer
    // is cleared only further down.
    DisposeCurrentLevel();
    _currentLevel->Object().SetActive(false);
    // The object lasts to the end of the frame, but must not be taken for the current level meanwhile.
    Destroy(std::exchange(_currentLevel, nullptr)->Object());
    _currentLevelInfo->Dispose();
}

Task<> CommonLevelsManager::CreateNewLevel(CommonCreateLevelInfo request) {
    // The location's look is applied before the template is loaded, so it is already in place
    // while an asynchronous load runs.
    ApplyLocation(*request.LocationInfo, request.Config);
    _currentLevelInfo = request.LevelInfo;
    _currentLocationInfo = request.LocationInfo;

    if (request.ShouldLoadAsync) {
        const Task<Ref<CommonLevel>> load = request.LevelInfo->LoadAsync();
        // The task is kept so that others can follow the load through LoadLevelTask while this
        // coroutine waits.
        _loadLevelTask = load;
        co_await load;
    }
    // Both paths take the template from Load, so the check below covers the synchronous and the
    // asynchronous case alike.
    const Ref<CommonLevel> original = request.LevelInfo->Load();
    if (!original) {
        const std::string& name = request.LevelInfo->LevelPrefabAsset.ResourcePath();
        const std::optional<std::filesystem::path> file = Assets().FileOf(name);
        throw std::runtime_error(fmt::format("the level '{}' has no template: {} is missing, faulty or no level",
                                             request.LevelInfo->Name, file ? file->string() : "'" + name + "'"));
    }

    StatisticsManager& statistics = StatisticsManager::Instance();
    _currentLevel = Instantiate(original);
    // Bound before Initialize, so a level that ends during its own set-up is still heard.
    _currentLevel->OnLevelFinished += Bind(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
    // The index counts from 0. A replay of level number 4 gets index 3, while normal play uses the
    // number of levels completed so far.
    _currentLevel->SetLevelIndex(
        request.IsLevelReplay ? _currentLocationsSettings->LevelNumber(*request.LocationInfo, *request.LevelInfo) - 1
                              : statistics.FullCompletedLevelsCount());
    if (HasAny(request.Config, CommonLevelCreateConfig::InitializeLevel))
        _currentLevel->Initialize();

    // Described after Initialize and before PostLevelCreated, so listeners to OnLevelCreated read
    // the new level's analytics and not the previous one's.
    _currentLevelAnalytics = DescribeCurrentLevel(original->Name());
    statistics.LastLevelAnalyticsInfo.Set(_currentLevelAnalytics);
    PostLevelCreated();
}

void CommonLevelsManager::DisposeCurrentLevel() {
    _currentLevel->Dispose();
    // Unbound only after the level's own Dispose has run. The Bind arguments must match those used
    // in CreateNewLevel.
    _currentLevel->OnLevelFinished -= Bind(this, &CommonLevelsManager::CurrentLevelOnOnLevelFinished);
    OnLevelDisposed.Raise(*_currentLevel);
}

void CommonLevelsManager::CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& finishInfo) {
    // The run has ended properly, so its record must not be reported as a level left running next
    // time.
    _runningLevel.Set(LastCommonLevelSavedProgressInfo::Empty());
    _currentLevelAnalytics.IsWin = finishInfo.IsWin;
    _currentLevelAnalytics.Progress = _currentLevel->Progress();
    _currentLevelAnalytics.PlayTime = ToInt(_currentLevel->PlayTime());
    _currentLevelAnalytics.Result = finishInfo.IsWin ? Keys::Values::Win : Keys::Values::Lose;
    InvokeFinishEvent(_currentLevelAnalytics);

    _completeLevelTime = _currentLevelAnalytics.PlayTime;
    // Wins, losses and replays all count as battles, but only a win outside a replay moves the
    // player on.
    StatisticsManager::Instance().BattlesCount.Increment();
    if (finishInfo.IsWin && !_isReplayLevel)
        CountWin();
}

void CommonLevelsManager::SaveExitLvlInfo() {
    _runningLevel.Set({ToInt(_currentLevel->PlayTime()), _currentLevel->Progress()});
}

void CommonLevelsManager::SetCameraColor(Color cameraColor) {
    _currentLevel->GetCameraController()->CurrentCamera()->SetBackgroundColor(cameraColor);
}

// Must run before the level is started, since LevelCount is the number its coming start will have.
// Loops count from 1 and leave out the tutorial: with 15 levels, 5 of them tutorial, 24 completed
// levels give 19 / 10 + 1 = 2, and 25 give 3. The max keeps a player still in the tutorial in loop
// 1.
CurrentLevelAnalyticsInfo CommonLevelsManager::DescribeCurrentLevel(const std::string& templateName) const {
    const StatisticsManager& statistics = StatisticsManager::Instance();
    const int tutorialLevels = _currentLocationsSettings->TutorialLevelsCount();
    const int levelsInLoop = _currentLocationsSettings->LevelsCount() - tutorialLevels;
    return {
        .LevelNumber = _currentLevel->LevelIndex() + 1,
        .LevelName = ToLower(templateName),
        .LevelCount = statistics.StartedLevelsCount.Get() + 1,
        .LevelDiff = _currentLevel->LevelDifficulty(),
        .LevelLoop = std::max(0, statistics.FullCompletedLevelsCount() - tutorialLevels) / levelsInLoop + 1,
        .LevelType = ToLower(_currentLevel->LevelType()),
        .LevelGameMode = _currentLevel->LevelGameMode(),
    };
}

void CommonLevelsManager::ReportLevelLeftRunning() {
    const LastCommonLevelSavedProgressInfo left = _runningLevel.Get();
    // A negative time marks an empty record. Without a level entry there is no name to save the
    // progress under, so the record is kept for a later call.
    if (left.Time < 0 || !_currentLevelInfo)
        return;
    _runningLevel.Set(LastCommonLevelSavedProgressInfo::Empty());
    // The player moves on only by winning, so the level just built is the one that was left.
    CurrentLevelAnalyticsInfo info = _currentLevelAnalytics;
    // The new level's count is one ahead of the run that was left. After 7 starts the new level is
    // described as 8, and the run left was the 7th.
    --info.LevelCount;
    info.Progress = left.Progress;
    info.IsWin = false;
    info.PlayTime = left.Time;
    info.Result = Keys::Values::Leave;
    InvokeFinishEvent(std::move(info));
}

// Works on its own copy, so neither the limit on progress nor a game's edits reach
// _currentLevelAnalytics.
void CommonLevelsManager::InvokeFinishEvent(CurrentLevelAnalyticsInfo info) {
    // Progress is held between 0 and 1. The comparison also turns a NaN into 0.
    info.Progress = info.Progress > 0 ? std::min(info.Progress, 1.0f) : 0;
    // Progress is saved before the game's hook runs, so what the hook changes affects only the
    // event.
    StatisticsManager::Instance().SaveLevelProgress(_currentLevelInfo->Name,
                                                    {info.Progress, info.IsWin, static_cast<float>(info.PlayTime)});
    info = EditFinishAnalyticsProgress(std::move(info));

    AnalyticsParameters parameters = LevelParameters(info);
    // Sent as a percentage: 0.5 goes out as 50.
    parameters.push_back({Keys::Parameters::Progress, FormatNumber(info.Progress * 100, "N0")});
    parameters.push_back({Keys::Parameters::Time, info.PlayTime});
    parameters.push_back({Keys::Parameters::Result, info.Result});
    EditFinishEventData(parameters);
    SendAtOnce(Keys::LevelFinish, parameters);
}

void CommonLevelsManager::CountWin() {
    StatisticsManager& statistics = StatisticsManager::Instance();
    // A bonus win goes to its own counter only if the settings ask for it. The place within the
    // location moves on in both cases.
    if (_currentLocationsSettings->UseAnotherCounterForBonusLevel() && _currentLevel->IsBonusLevel())
        statistics.CompletedBonusLevelsCount.Increment();
    else
        statistics.CompletedLevelsCount.Increment();
    statistics.CurrentLocationLevelIndex.Increment();
}

}  // namespace throng
