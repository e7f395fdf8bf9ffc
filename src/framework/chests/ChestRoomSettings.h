#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace throng {

class RewardSO;
class Sprite;

/// The rewards drawn for one attempt. An entry is null where its list had nothing to draw.
struct ChestRoomRewardsReturnData {
    std::vector<Ref<RewardSO>> Rewards;
    Ref<RewardSO> BestReward;
};

/// The price, the size and the prizes of the chest room.
class ChestRoomSettings : public Asset {
public:
    std::vector<Ref<RewardSO>> BaseRewards;
    std::vector<Ref<RewardSO>> FirstPriorityBestRewards;       ///< Drawn while any of them can be collected.
    std::vector<Ref<RewardSO>> InfinityCollectionBestRewards;  ///< Drawn from then on.
    bool ShouldSpendAllCurrency = true;
    int CurrencyForOpenRoom = 3;
    int StartOpenSlotsCount = 3;
    int OpenSlotsCountPerAttempt = 3;
    int UnlockAttempts = 2;             ///< How many videos may be watched.
    int BestRewardAttemptIndexMin = 2;  ///< The first attempt, from 0, that may hold the best reward.
    Ref<Sprite> ClosedElementSprite;
    bool ShouldControlBanner = false;
    bool ShouldUseNewSkin = true;

    void Describe(Fields& fields) override;

    ChestRoomRewardsReturnData GetRewards(bool shouldGetBest, int count) const;
    Ref<RewardSO> GetBestReward() const;
    Ref<RewardSO> GetBaseReward() const;
};

}  // namespace throng
