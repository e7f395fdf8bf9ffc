#pragma once

#include "framework/core/values/MinMax.h"
#include "framework/economy/rewards/GroupRewardSO.h"

namespace throng {

class RewardChestModel;

/// A group of rewards and its weight in a chest's draw, which shifts with every opening that misses the best reward.
struct RewardsChanceInfo {
    float Chance = 0;
    float ChanceDelta = 0;
    Ref<GroupRewardSO> Rewards;

    void Describe(Fields& fields);

    float GetChance(int openCount) const { return Chance + ChanceDelta * static_cast<float>(openCount); }
    /// Null when the group has nothing to give.
    Ref<RewardSO> PickReward() const { return Rewards ? Rewards->Reward() : nullptr; }
};

struct ChestBestReward {
    float Chance = 0;
    Ref<RewardSO> Reward;
    Ref<GroupRewardSO> Group;
};

/// A chest of drawn rewards. The first chance entry is the common one and the last the best.
class ChestReward : public RewardSO {
public:
    static constexpr float MaxChance = 100;

    void Describe(Fields& fields) override;

    /// The draw stays the same until the chest is collected.
    const std::vector<Ref<RewardSO>>& Rewards();
    const ChestBestReward& BestReward();
    /// The saved number of openings since the best reward last came out.
    int OpenTriesCount() const;
    void SetOpenTriesCount(int count);
    /// Counts one more miss, unless that takes the best reward's chance past MaxChance.
    void IncreaseChance();

    void Collect() override;
    /// Counts the opening and forgets the draw: for callers that collect the drawn rewards themselves.
    void Collected(bool isCollectBest);
    void UnCollect() override;

    std::string Id() const override { return _chestId; }
    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0; }
    std::string RewardType() const override { return RewardTypes::Chest; }
    Ref<Sprite> GetSprite() const override { return _chestSprite; }
    std::string GetText() const override;
    Ref<RewardChestModel> ChestModel() const { return _chestModel; }
    Ref<RewardUIElementBase> BestUiElement() const { return _bestUiElement; }
    bool DisableBestReward() const { return _disableBestReward; }

private:
    void Draw();
    Ref<RewardSO> DrawWeighted(int tries) const;
    std::string TriesKey() const { return _chestId + "_tries_count"; }

    std::string _chestId;
    Ref<RewardUIElementBase> _bestUiElement;
    std::vector<RewardsChanceInfo> _rewardsChanceInfos;
    Ref<Sprite> _chestSprite;
    Ref<RewardChestModel> _chestModel;
    MinMaxInt _rewardsCount{1, 1};
    bool _disableBestReward = false;
    std::vector<Ref<RewardSO>> _rewards;
    ChestBestReward _bestReward;
};

}  // namespace throng
