#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace throng {

class RewardSO;

struct DailyRewardInfoStruct {
    Ref<RewardSO> reward;
    int dayIndex = 0;
};

/// The days that the popup shows together.
struct DailyRewardsStack {
    std::vector<DailyRewardInfoStruct> stack;
    int currentRewardIndexInStack = 0;
};

/// The login rewards, one for each day.
class DailyRewardGameDataSO : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Logs an error if the rewards do not make whole stacks.
    void Initialize() const;

    const std::vector<Ref<RewardSO>>& Rewards() const { return _rewards; }
    DailyRewardInfoStruct GetRewardForDay(int dayIndex) const;
    /// The stack that holds that day. The last one may be short.
    DailyRewardsStack GetCurrentRewardsStack(int dayIndex) const;

private:
    int StackSize() const;

    int _amountRewardsInStack = 9;
    std::vector<Ref<RewardSO>> _rewards;
};

}  // namespace throng
