/*
 * Stores and restores the index of the next login reward and the time of the last claim, with
 * defaults that suit a first run.
 */
#include "framework/retention/login/DailyRewardPlayerData.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/save/Stash.h"

namespace throng {

void DailyRewardPlayerData::SaveData() const {
    Stash::Save(SaveKeys::NEXT_TO_RECEIVE_INDEX_KEY, nextToReceiveIndex, SaveKeys::FILE_PATH);
    Stash::Save(SaveKeys::LAST_RECEIVE_DATE_TIME_KEY, lastReceiveDateTime, SaveKeys::FILE_PATH);
}

void DailyRewardPlayerData::LoadData() {
    // Stands in for a claim time that was never saved, so a new player does not count as having
    // claimed today.
    const DateTime yesterday = CurrentDevice().LocalNow() - std::chrono::days(1);
    // A negative index is raised to 0, as it is used to look up a reward in the list.
    nextToReceiveIndex = std::max(Stash::Load(SaveKeys::NEXT_TO_RECEIVE_INDEX_KEY, SaveKeys::FILE_PATH, 0), 0);
    lastReceiveDateTime = Stash::Load(SaveKeys::LAST_RECEIVE_DATE_TIME_KEY, SaveKeys::FILE_PATH, yesterday);
}

void DailyRewardPlayerData::DeleteData() {
    Stash::DeleteFile(SaveKeys::FILE_PATH);
}

}  // namespace throng
