/*
 * Checks what rewards pay, by comparing balances with the starting 100 coins and 2 keys. The
 * fixture writes two small rewards, 15 coins and 1 key, which the chest, the weighted picks and
 * the deep link then use by name. Two tests restart the framework midway, to see what is kept
 * between sessions.
 */
#include "EconomyTest.h"
#include "framework/device/links/DeepLinkImplementation.h"
#include "framework/economy/rewards/ChestReward.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/economy/rewards/ResourceUtils.h"

namespace throng {

namespace {

class Reward : public EconomyTest {
protected:
    Reward() {
        AddFile("Small.asset", "{type: MainCurrencyRewardSO, amountToAdd: 15}");
        AddFile("Key.asset", "{type: KeysCurrencyReward, amountToAdd: 1}");
    }
};

TEST_F(Reward, AMultipliedAmountRoundsHalfToEven) {
    Boot();
    const auto reward = Assets().Load<MainCurrencyRewardSO>("Small");
    // 15 * 1.5 = 22.5 lies halfway, and the even neighbour is 22; rounding half up would give 23.
    // ToString still shows the unmultiplied amount.
    reward->SetRewardMultiplier(1.5f);
    EXPECT_EQ(reward->GetText(), "22");
    EXPECT_EQ(reward->ToString(), "15");
    reward->SetRewardMultiplier(1);
    reward->SetAmount(40);
    reward->Collect();
    EXPECT_EQ(Coins().Balance(), 140);
}

TEST_F(Reward, AChestGetsLuckierUntilItsBestRewardComesOut) {
    AddFile("Chest.asset", R"(
        type: ChestReward
        chestId: daily
        rewardsCount: 3
        rewardsChanceInfos:
          - {chance: 100, chanceDelta: -100, rewards: {rewards: [Small]}}
          - {chance: 0, chanceDelta: 100, rewards: {rewards: [Key]}})");
    Boot();
    // Small starts with a chance of 100 and Key with 0, so the three draws pay 3 * 15 = 45 coins.
    Assets().Load<ChestReward>("Chest")->Collect();
    EXPECT_EQ(Coins().Balance(), 145);
    QuitAndRestart();

    const auto chest = Assets().Load<ChestReward>("Chest");
    // One step adds each chanceDelta: Small falls to 0 and Key rises to 100, so the next draw must
    // be Key.
    chest->IncreaseChance();
    EXPECT_EQ(chest->OpenTriesCount(), 1);
    EXPECT_EQ(chest->BestReward().Chance, 100);
    // The first draw gives Key, which resets the tries and the chances, so the other two give
    // Small again. That makes 145 + 2 * 15 = 175 coins and 2 + 1 = 3 keys.
    chest->Collect();
    EXPECT_EQ(Coins().Balance(), 175);
    EXPECT_EQ(Keys().Balance(), 3);
    EXPECT_EQ(chest->OpenTriesCount(), 0);
}

TEST_F(Reward, AChestWithNothingToDrawGivesNothing) {
    AddFile("NoChances.asset", "type: ChestReward");
    AddFile("NoRewards.asset",
            "{type: ChestReward, rewardsChanceInfos: [{chance: 1, rewards: {rewards: []}}, {chance: 1}]}");
    Boot();
    // The first chest has no entries at all. The second has entries with a chance, one with an
    // empty list and one with no rewards field. Neither may fail on a draw.
    for (const auto* name : {"NoChances", "NoRewards"}) {
        const auto chest = Assets().Load<ChestReward>(name);
        EXPECT_TRUE(chest->Rewards().empty());
        EXPECT_FALSE(chest->BestReward().Reward);
        chest->IncreaseChance();
        chest->Collect();
    }
}

TEST_F(Reward, PicksByWeightSkipWhatCannotBeCollectedAndKeepTies) {
    AddFile("Heavy.asset", "{type: GroupRewardSO, canCollect: true, rewardWeight: 5}");
    AddFile("Taken.asset", "{type: GroupRewardSO, rewardWeight: 9}");
    Boot();
    std::vector<Ref<RewardSO>> all;
    for (const auto* name : {"Small", "Taken", "Heavy", "Key"})
        all.push_back(Assets().Load<RewardSO>(name));
    // Taken weighs most but lacks canCollect, so it is skipped. Small and Key tie below Heavy and
    // keep their order in the list. Asking for 9 gives just the three that qualify.
    EXPECT_EQ(ResourceUtils::BestReward(all, 2), (std::vector{all[2], all[0]}));
    EXPECT_EQ(ResourceUtils::WorstReward(all, 9), (std::vector{all[0], all[3], all[2]}));
}

TEST_F(Reward, ADeepLinkPaysOnce) {
    AddFile("Link.asset", "{type: ResourceDeepLinkImplementation, key: gift, reward: Small}");
    Boot();
    Assets().Load<DeepLinkImplementation>("Link")->Apply();
    QuitAndRestart();
    // The link remembers across the restart that it has paid, so the balance is 100 + 15 = 115 and
    // not 130.
    Assets().Load<DeepLinkImplementation>("Link")->Apply();
    EXPECT_EQ(Coins().Balance(), 115);
}

}  // namespace

}  // namespace throng
