/*
 * Decides whether a login reward is due, shows the popup for it and pays it when claimed.
 * Initialize has to load the config and the progress first. StartDailyReward opens the popup,
 * whose claim button leads back to RewardClaimed. The index moves only with a claim, so it counts
 * rewards taken and not days passed.
 */
#include "framework/retention/login/DailyRewardManager.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/retention/login/BaseDailyRewardScreen.h"
#include "framework/save/MainDataSaver.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void DailyRewardManager::Initialize() {
    _gameData = GameManager::Instance()->GetConfig<DailyRewardGameDataSO>();
    // Without a config HasRewardLeft is false, so nothing is offered or paid.
    if (_gameData)
        _gameData->Initialize();
    _playerData.LoadData();
}

void DailyRewardManager::StartDailyReward(bool checkIsReceivedToday) {
    if (!HasRewardLeft() || (checkIsReceivedToday && IsReceivedRewardToday()))
        return;
    const auto info = std::make_shared<DailyRewardScreenInfo>();
    info->dailyRewardsStack = _gameData->GetCurrentRewardsStack(_playerData.nextToReceiveIndex);
    ScreensManager::Instance()->ShowPopup<BaseDailyRewardScreen>(info);
}

bool DailyRewardManager::IsReceivedRewardToday() const {
    // Compares calendar dates, not elapsed hours: after a claim at 23:50 the next reward is due at
    // 00:10.
    return DateOf(_playerData.lastReceiveDateTime) == DateOf(CurrentDevice().LocalNow());
}

void DailyRewardManager::RewardClaimed() {
    if (!HasRewardLeft())
        return;
    // Paid before the index moves on, or the following day's reward would be given.
    _gameData->GetRewardForDay(_playerData.nextToReceiveIndex).reward->Collect();
    _playerData.lastReceiveDateTime = CurrentDevice().LocalNow();
    ++_playerData.nextToReceiveIndex;
    SaveData();
    // What was paid is written with it, or a kill would use the day up for nothing.
    MainDataSaver::Instance().SaveForce();
}

bool DailyRewardManager::HasRewardLeft() const {
    return _gameData && _playerData.nextToReceiveIndex < std::ssize(_gameData->Rewards());
}

}  // namespace throng
