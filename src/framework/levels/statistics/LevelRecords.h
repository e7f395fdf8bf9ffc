#pragma once

#include "engine/data/Fields.h"

namespace throng {

/// The best result of one level.
struct CommonLevelSaveInfo {
    float Progress = 0;
    bool IsCompleted = false;
    float Time = 0;

    static CommonLevelSaveInfo Empty() { return {}; }
    static CommonLevelSaveInfo CompletedDefault() { return {.Progress = 1, .IsCompleted = true}; }

    void Describe(Fields& fields);
    /// 1 when this result is the better, -1 when the other is, else 0. Time plays no part.
    int CompareTo(const CommonLevelSaveInfo& other) const;
    std::string ToString() const;
};

/// How far the running level had come at the last save, so that a level that was left can be reported.
struct LastCommonLevelSavedProgressInfo {
    int Time = 0;  ///< Whole seconds of play; negative when no level is running.
    float Progress = 0;

    static LastCommonLevelSavedProgressInfo Empty() { return {-1, -1}; }
    static LastCommonLevelSavedProgressInfo Start() { return {}; }

    void Describe(Fields& fields);
};

/// What analytics events say about a level. The last four fields are filled when it ends.
struct CurrentLevelAnalyticsInfo {
    int LevelNumber = 0;
    std::string LevelName;
    int LevelCount = 0;  ///< Which start this is, of all starts of any level.
    std::string LevelDiff;
    int LevelLoop = 0;  ///< The pass through the normal locations, from 1.
    bool LevelRandom = false;
    std::string LevelType;
    std::string LevelGameMode;
    float Progress = 0;
    bool IsWin = false;
    int PlayTime = 0;
    std::string Result;

    void Describe(Fields& fields);
};

}  // namespace throng
