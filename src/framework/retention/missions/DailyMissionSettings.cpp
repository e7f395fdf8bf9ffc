/*
 * Reads the mission configuration and answers lookups on it. The manager config finds the settings
 * for a kind, and those settings find the step for a level. SettingsOf passes over entries without
 * steps, so RewardInfoAt on its result yields a step.
 */
#include "framework/retention/missions/DailyMissionSettings.h"

#include "engine/data/CountField.h"
#include "engine/data/Fields.h"
#include "framework/economy/rewards/RewardSO.h"

#include <algorithm>

namespace throng {

void DailyMissionRewardInfo::Describe(Fields& fields) {
    fields("daysRange", DaysRange);
    fields("reward", Reward);
    fields("startTargetValue", StartTargetValue);
    fields("rewardIncrement", RewardIncrement);
    fields("targetIncrement", TargetIncrement);
}

void DailyMissionSettings::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields("dailyMissionType", DailyMissionType);
    fields("dailyMissionTarget", DailyMissionTarget);
    fields("rewardInfos", RewardInfos);
}

std::optional<DailyMissionRewardInfo> DailyMissionSettings::RewardInfoAt(int level) const {
    // Taking the minimum of an empty range is undefined, so this case is handled first.
    if (RewardInfos.empty())
        return std::nullopt;
    // The distance is 0 inside a range. For steps 0 to 4 and 8 to 9, level 6 is 2 from both, and
    // the earlier one wins.
    return std::ranges::min(RewardInfos, {}, [level](const DailyMissionRewardInfo& step) {
        return std::abs(level - step.DaysRange.Clamp(level));
    });
}

void DailyMissionManagerConfig::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields("timeInterval", _timeInterval);
    DescribeCount(fields, "dailyMissionsCount", _dailyMissionsCount);
    fields("availableMissionsSettings", _availableMissionsSettings);
}

Ref<DailyMissionSettings> DailyMissionManagerConfig::SettingsOf(DailyMissionType type) const {
    for (const Ref<DailyMissionSettings>& settings : _availableMissionsSettings) {
        if (settings->DailyMissionType == type && !settings->RewardInfos.empty())
            return settings;
    }
    return nullptr;
}

std::vector<DailyMissionType> DailyMissionManagerConfig::OrdinaryKinds() const {
    std::vector<DailyMissionType> kinds;
    for (const Ref<DailyMissionSettings>& settings : _availableMissionsSettings) {
        const DailyMissionType type = settings->DailyMissionType;
        // The check is by kind, not by entry: if a kind's first entry has no steps but a later one
        // does, the kind is still listed, once.
        if (type != DailyMissionType::Result && SettingsOf(type) && std::ranges::count(kinds, type) == 0)
            kinds.push_back(type);
    }
    return kinds;
}

}  // namespace throng
