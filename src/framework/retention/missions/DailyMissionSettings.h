#pragma once

#include "engine/scene/Asset.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/values/MinMax.h"

#include <optional>
#include <string>
#include <vector>

namespace throng {

class RewardSO;

/// The keys under which a game reports progress. Result is the mission of completing all the others.
enum class DailyMissionType {
    Default,
    Result,
    CoinsCollection,
    KeysCollection,
    CharacterCollection,
    WinBattles,
    OpenSkins,
    PlayTime,
    LevelUpgrade
};

/// One step of a mission kind's difficulty ladder.
struct DailyMissionRewardInfo {
    MinMaxInt DaysRange;  ///< The kind's levels that this step covers.
    Ref<RewardSO> Reward;
    int StartTargetValue = 1;
    int RewardIncrement = 0;
    int TargetIncrement = 0;

    void Describe(Fields& fields);
    /// A level outside the range counts as the range's nearer end.
    int LevelsAboveStart(int level) const { return DaysRange.Clamp(level) - DaysRange.Min; }
    int TargetAt(int level) const { return StartTargetValue + TargetIncrement * LevelsAboveStart(level); }
};

/// One kind of mission.
class DailyMissionSettings : public Asset {
public:
    throng::DailyMissionType DailyMissionType = throng::DailyMissionType::Default;
    std::string DailyMissionTarget;  ///< "{0}" stands for the goal.
    std::vector<DailyMissionRewardInfo> RewardInfos;

    void Describe(Fields& fields) override;
    /// The first step that covers the level, or failing that the nearest. Nothing only if there are no steps.
    std::optional<DailyMissionRewardInfo> RewardInfoAt(int level) const;
};

/// Which missions there are, how many at a time, and for how long.
class DailyMissionManagerConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    TimeSpan TimeInterval() const { return _timeInterval.Time(); }
    /// The result mission is not counted.
    int DailyMissionsCount() const { return _dailyMissionsCount; }
    const std::vector<Ref<DailyMissionSettings>>& AvailableMissionsSettings() const {
        return _availableMissionsSettings;
    }
    /// The first entry of that kind that has any steps, or null.
    Ref<DailyMissionSettings> SettingsOf(DailyMissionType type) const;
    /// Every kind but Result, once each, in list order.
    std::vector<DailyMissionType> OrdinaryKinds() const;

private:
    TimeInfo _timeInterval{.Day = 1};
    int _dailyMissionsCount = 3;
    std::vector<Ref<DailyMissionSettings>> _availableMissionsSettings;
};

}  // namespace throng
