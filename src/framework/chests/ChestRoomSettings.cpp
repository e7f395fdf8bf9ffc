/*
 * Describes the chest room's configuration and draws prizes from its three reward lists.
 * GetRewards fills one attempt, taking a place for the best reward if asked and base rewards for
 * the rest. ChestRoomManager calls it once per attempt when it draws a visit, and falls back on
 * GetBaseReward when an opening has no drawn prize.
 */
#include "framework/chests/ChestRoomSettings.h"

#include "engine/data/CountField.h"
#include "engine/data/Fields.h"
#include "engine/render/Texture.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/economy/rewards/ResourceUtils.h"
#include "framework/economy/rewards/RewardSO.h"

#include <algorithm>

namespace throng {

void ChestRoomSettings::Describe(Fields& fields) {
    fields("baseRewards", BaseRewards);
    fields("firstPriorityBestRewards", FirstPriorityBestRewards);
    fields("infinityCollectionBestRewards", InfinityCollectionBestRewards);
    fields("shouldSpendAllCurrency", ShouldSpendAllCurrency);
    fields("currencyForOpenRoom", CurrencyForOpenRoom);
    DescribeCount(fields, "startOpenSlotsCount", StartOpenSlotsCount, 100);
    DescribeCount(fields, "openSlotsCountPerAttempt", OpenSlotsCountPerAttempt, 100);
    DescribeCount(fields, "unlockAttempts", UnlockAttempts, 100);
    fields("bestRewardAttemptIndexMin", BestRewardAttemptIndexMin);
    fields("closedElementSprite", ClosedElementSprite);
    fields("shouldControlBanner", ShouldControlBanner);
    fields("shouldUseNewSkin", ShouldUseNewSkin);
}

ChestRoomRewardsReturnData ChestRoomSettings::GetRewards(bool shouldGetBest, int count) const {
    ChestRoomRewardsReturnData data;
    for (int place = 0; place < count; ++place) {
        // The best reward takes the first place: a count of 3 gives one best and two base rewards.
        // Base rewards are drawn separately for each place, so one may repeat.
        if (shouldGetBest && !data.BestReward) {
            data.BestReward = GetBestReward();
            data.Rewards.push_back(data.BestReward);
        } else {
            data.Rewards.push_back(GetBaseReward());
        }
    }
    return data;
}

Ref<RewardSO> ChestRoomSettings::GetBestReward() const {
    // Collectability is checked anew on each call, so the second list takes over as soon as
    // nothing in the first can be collected.
    std::vector<Ref<RewardSO>> collectable;
    std::ranges::copy_if(FirstPriorityBestRewards, std::back_inserter(collectable), ResourceUtils::IsCollectable);
    return ListUtills::GetRandomElement(collectable.empty() ? InfinityCollectionBestRewards : collectable);
}

Ref<RewardSO> ChestRoomSettings::GetBaseReward() const {
    return ListUtills::GetRandomElement(BaseRewards);
}

}  // namespace throng
