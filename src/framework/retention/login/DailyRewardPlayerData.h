#pragma once

#include "engine/base/DateTime.h"

namespace throng {

/// How far the player has come through the login rewards, in a save file of its own.
struct DailyRewardPlayerData {
    struct SaveKeys {
        static constexpr auto FILE_PATH = "DailyRewardPlayerData.stash";
        static constexpr auto LAST_RECEIVE_DATE_TIME_KEY = "LAST_RECEIVE_DATE_TIME";
        static constexpr auto NEXT_TO_RECEIVE_INDEX_KEY = "NEXT_TO_RECEIVE_INDEX";
    };

    int nextToReceiveIndex = 0;
    DateTime lastReceiveDateTime;

    void SaveData() const;
    void LoadData();
    static void DeleteData();
};

}  // namespace throng
