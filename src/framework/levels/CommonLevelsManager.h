#pragma once

#include "framework/analytics/IAnalyticsImplementation.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "framework/levels/statistics/LevelRecords.h"
#include "framework/save/DataSaverMonoBehaviour.h"
#include "framework/save/SavedValue.h"

namespace throng {

/// The steps of building a level.
enum class CommonLevelCreateConfig {
    None = 0,
    DestroyOldLevel = 1,
    CreateNewLevel = 2,
    ApplyLocationSkybox = 4,
    ApplyLocationEnvironmentColor = 8,
    ApplyLocationFog = 16,
    InitializeLevel = 32,
    All = -1,
};

constexpr bool IsFlags(CommonLevelCreateConfig) {
    return true;
}

/// A request to build a level. The default one builds the player's current level.
struct CommonCreateLevelInfo {
    Ref<CommonLocationInfo> LocationInfo;
    Ref<CommonLevelInfo> LevelInfo;
    CommonLevelCreateConfig Config = CommonLevelCreateConfig::All;
    bool IsLevelReplay = false;  ///< Winning a replay does not move the player on.
    bool ShouldLoadAsync = false;
    std::optional<Task<>> LoadingTask;  ///< For the caller's own use.
};

/// Owns the current level: builds, starts and ends it, keeps the play counters and reports to analytics.
class CommonLevelsManager : public DataSaverMonoBehaviour<CommonLevelsManager> {
public:
    static constexpr std::string_view SaveLastLevelInfoKey = "last_started_level_info";

    Event<CommonLevel&> OnLevelCreated;
    Event<CommonLevel&> OnLevelDisposed;

    template <class T>
    static Ref<T> SpecificInstance() {
        return Instance().As<T>();
    }

    void Initialize() override;
    void SaveData() override;
    void LoadData() override {}

    /// Completes inside the call unless the template is loaded asynchronously.
    virtual Task<> CreateLevel(CommonCreateLevelInfo request = {});
    Task<> CreateLevelAsync(CommonCreateLevelInfo request = {});
    virtual void StartLevel();
    virtual Task<> RestartLevel();
    virtual void DestroyCurrentLevel();

    Ref<CommonLevel> CurrentLevel() const { return _currentLevel; }
    template <class T>
    Ref<T> GetCurrentLevel() const {
        return _currentLevel.As<T>();
    }
    Ref<CommonLevelInfo> CurrentLevelInfo() const { return _currentLevelInfo; }
    Ref<CommonLocationInfo> CurrentLocationInfo() const { return _currentLocationInfo; }
    Ref<CommonLocationsSettings> CurrentLocationsSettings() const { return _currentLocationsSettings; }
    const CurrentLevelAnalyticsInfo& CurrentLevelAnalytics() const { return _currentLevelAnalytics; }
    bool IsReplayLevel() const { return _isReplayLevel; }
    /// The last finished level's play time, in whole seconds.
    int CompleteLevelTime() const { return _completeLevelTime; }
    const std::optional<Task<Ref<CommonLevel>>>& LoadLevelTask() const { return _loadLevelTask; }

protected:
    virtual Task<> CreateNewLevel(CommonCreateLevelInfo request);
    virtual void PostLevelCreated() { OnLevelCreated.Raise(*_currentLevel); }
    virtual void DisposeCurrentLevel();
    virtual void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& finishInfo);
    virtual void SaveExitLvlInfo();
    void SetCameraColor(Color cameraColor);

    // A game adds to its analytics through these.
    virtual void EditStartEventData(AnalyticsParameters&) {}
    virtual void EditFinishEventData(AnalyticsParameters&) {}
    virtual CurrentLevelAnalyticsInfo EditFinishAnalyticsProgress(CurrentLevelAnalyticsInfo info) { return info; }

private:
    CurrentLevelAnalyticsInfo DescribeCurrentLevel(const std::string& templateName) const;
    void ReportLevelLeftRunning();
    void InvokeFinishEvent(CurrentLevelAnalyticsInfo info);
    void CountWin();

    Ref<CommonLocationsSettings> _currentLocationsSettings;
    Ref<CommonLevel> _currentLevel;
    Ref<CommonLevelInfo> _currentLevelInfo;
    Ref<CommonLocationInfo> _currentLocationInfo;
    CurrentLevelAnalyticsInfo _currentLevelAnalytics;
    SavedValue<LastCommonLevelSavedProgressInfo> _runningLevel{SaveLastLevelInfoKey,
                                                               LastCommonLevelSavedProgressInfo::Empty()};
    std::optional<Task<Ref<CommonLevel>>> _loadLevelTask;
    bool _isReplayLevel = false;
    int _completeLevelTime = 0;
};

}  // namespace throng
