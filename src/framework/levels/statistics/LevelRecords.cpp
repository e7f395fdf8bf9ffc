/*
 * Names the stored fields of the level records and ranks two results of a level.
 * StatisticsManager::SaveLevelProgress relies on that ranking to decide whether a new result
 * replaces the stored one.
 */
#include "framework/levels/statistics/LevelRecords.h"

#include "framework/core/math/MathUtils.h"

#include <fmt/format.h>

namespace throng {

void CommonLevelSaveInfo::Describe(Fields& fields) {
    fields("progress", Progress);
    fields("isCompleted", IsCompleted);
    fields("time", Time);
}

int CommonLevelSaveInfo::CompareTo(const CommonLevelSaveInfo& other) const {
    // Progress decides first and completion only breaks a tie: 0.6 without completion beats 0.5
    // with it.
    if (!MathUtils::IsEquals(Progress, other.Progress))
        return Progress > other.Progress ? 1 : -1;
    // Each flag counts as 1 or 0, so a completed result against an uncompleted one gives 1 - 0 =
    // 1, and two alike give 0.
    return int{IsCompleted} - int{other.IsCompleted};
}

std::string CommonLevelSaveInfo::ToString() const {
    return fmt::format("Progress:{} IsCompleted:{} Time:{}", Progress, IsCompleted ? "True" : "False", Time);
}

void LastCommonLevelSavedProgressInfo::Describe(Fields& fields) {
    fields("time", Time);
    fields("progress", Progress);
}

void CurrentLevelAnalyticsInfo::Describe(Fields& fields) {
    fields("levelNumber", LevelNumber);
    fields("levelName", LevelName);
    fields("levelCount", LevelCount);
    fields("levelDiff", LevelDiff);
    fields("levelLoop", LevelLoop);
    fields("levelRandom", LevelRandom);
    fields("levelType", LevelType);
    fields("levelGameMode", LevelGameMode);
    fields("progress", Progress);
    fields("isWin", IsWin);
    fields("playTime", PlayTime);
    fields("result", Result);
}

}  // namespace throng
