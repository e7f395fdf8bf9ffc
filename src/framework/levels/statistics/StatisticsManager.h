/*
 * Holds the counters and results that outlast a run, each saved under its own key, with the level
 * results also kept in memory. Initialize must come before any use of those results, because reads
 * go to the memory copy and a save writes that whole copy over the stored one.
 */
#pragma once

#include "framework/analytics/AdType.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/levels/statistics/LevelRecords.h"
#include "framework/save/SavedValue.h"

namespace throng {

/// The player's saved play counters, and the best result of each level.
class StatisticsManager : public Singleton<StatisticsManager> {
public:
    using ProgressByLevel = std::map<std::string, CommonLevelSaveInfo>;

    // The keys name entries in the player's save, so changing one loses touch with the value
    // stored under it.
    SavedCounter CompletedLevelsCount{"completed_levels_count"};
    SavedCounter CompletedBonusLevelsCount{"completed_bonus_levels_count"};
    SavedCounter StartedLevelsCount{"started_levels_count"};
    SavedCounter BattlesCount{"battles_count"};
    // Keeps growing past the number of locations, since LocationByIndex wraps it.
    SavedCounter CurrentLocationIndex{"current_location_index"};
    // Once it reaches the location's level count, CurrentLocation sets it to 0 and raises the
    // location index.
    SavedCounter CurrentLocationLevelIndex{"current_location_level_index"};
    SavedCounter OpenedGettingSkinsScreenCount{"opened_getting_skins_screen_count"};
    SavedValue<AdType> LastAdType{"last_ad_type"};
    SavedValue<std::string> LastAdPlacement{"last_ad_placement"};
    SavedValue<CurrentLevelAnalyticsInfo> LastLevelAnalyticsInfo{"current_Level_Analytics_Info"};

    /// For this run only: the player has accepted, or need not be asked.
    bool IsAcceptedConsentFlow = false;
    // Raised by each SetPlayerName, even when the name stays the same.
    Event<> OnPlayerNameChanged;

    void Initialize() override;

    int FullCompletedLevelsCount() const { return CompletedLevelsCount.Get() + CompletedBonusLevelsCount.Get(); }
    std::string PlayerName() const;
    void SetPlayerName(const std::string& name);

    // Progress here is as stored, not limited to 0 to 1 as in ProgressForLevel.
    const ProgressByLevel& LevelsProgress() const { return _levelsProgress; }
    /// Keeps the result only if it beats the stored one.
    void SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress);
    // Gives the empty result for a level that has no record.
    CommonLevelSaveInfo ProgressForLevel(const std::string& levelName) const;
    bool IsLevelComplete(const std::string& levelName) const { return ProgressForLevel(levelName).IsCompleted; }

private:
    void FillProgressFromCounters();

    SavedValue<ProgressByLevel> _savedLevelsProgress{"common_levels_progress"};
    ProgressByLevel _levelsProgress;
};

}  // namespace throng
