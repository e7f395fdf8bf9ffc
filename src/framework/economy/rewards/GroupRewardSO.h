#pragma once

#include "framework/economy/rewards/RewardSO.h"

#include <vector>

namespace throng {

/// A list of rewards, to pick one from or to collect whole.
class GroupRewardSO : public RewardSO {
public:
    static constexpr auto RememberedPrefix = "remembered_group_reward_";

    void Describe(Fields& fields) override;

    /// The reward to give now, if any: a random one, or for a remembering group the same one, across runs, until it
    /// can no longer be collected.
    Ref<RewardSO> Reward();

    bool CanCollect() const override { return _canCollect; }
    float RewardWeight() const override { return _rewardWeight; }
    std::string RewardType() const override { return _rewardType; }
    std::string GetText() const override { return _text; }
    void Collect() override;
    void UnCollect() override;

private:
    Ref<RewardSO> RecallOrPickReward() const;

    bool _shouldRememberReward = false;
    std::vector<Ref<RewardSO>> _rewards;
    std::string _groupId;
    Ref<RewardSO> _rememberedReward;
    bool _canCollect = false;
    float _rewardWeight = 0;
    std::string _rewardType;
    std::string _text;
};

}  // namespace throng
