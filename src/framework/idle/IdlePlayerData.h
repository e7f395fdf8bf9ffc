#pragma once

#include "engine/base/DateTime.h"

#include <string_view>

namespace throng {

/// The saved part of the upgrade cards and of the income.
class IdlePlayerData {
public:
    struct SaveKeys {
        static constexpr std::string_view File = "IdleData.stash";
        static constexpr std::string_view LevelPrefix = "idle_level_";
        static constexpr std::string_view LastIncomeTime = "last_receive_income_time";
    };

    DateTime lastReceivePassiveIncomeTime;

    /// Always 1, whatever has been bought: the levels are balanced for cards at their first level.
    int GetIdleLevel(std::string_view type) const;
    /// Written to the disk at once.
    void IncreaseLevel(std::string_view type);

    void SaveData() const;
    void LoadData();
    void DeleteData();
};

}  // namespace throng
