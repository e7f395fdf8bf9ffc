#pragma once

#include "framework/economy/rewards/RewardUIElementBase.h"
#include "framework/ui/buttons/ButtonBase.h"

namespace throng {

class ChestReward;

/// Shows the chest popup, and hides it when its chests are done with.
class SampleChestsButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void Click() override;

private:
    std::vector<Ref<ChestReward>> _chests;
};

/// Given a chest, shows the best that it can hold.
class SampleBestRewardElement : public RewardUIElementBase {
public:
    void Initialize(Ref<RewardSO> info) override;
};

}  // namespace throng
