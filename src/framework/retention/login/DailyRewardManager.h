#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/retention/login/DailyRewardPlayerData.h"

namespace throng {

class DailyRewardGameDataSO;

/// Offers one reward a calendar day, from the first of the list to the last. A missed day costs nothing.
class DailyRewardManager : public Singleton<DailyRewardManager> {
public:
    void Initialize() override;

    /// Shows the popup while any reward is left. Without the check it offers the next one even on the same day.
    void StartDailyReward(bool checkIsReceivedToday);
    bool IsReceivedRewardToday() const;
    /// Pays the next reward.
    virtual void RewardClaimed();
    void SaveData() const { _playerData.SaveData(); }

private:
    bool HasRewardLeft() const;

    Ref<DailyRewardGameDataSO> _gameData;
    DailyRewardPlayerData _playerData;
};

}  // namespace throng
