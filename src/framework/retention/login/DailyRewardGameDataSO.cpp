/*
 * Divides the flat list of login rewards into stacks of equal size and finds the one that holds a
 * given day. Day indices start at 0 and count through the whole list.
 */
#include "framework/retention/login/DailyRewardGameDataSO.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/economy/rewards/RewardSO.h"

namespace throng {

void DailyRewardGameDataSO::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields("amountRewardsInStack", _amountRewardsInStack);
    fields("rewards", _rewards);
}

// Only reports. With 20 rewards in stacks of 9 it logs the second error, and the last stack then
// holds 2 days.
void DailyRewardGameDataSO::Initialize() const {
    const int count = ListUtills::Count(_rewards);
    if (count < StackSize())
        Log::Error("amount of rewards is less than {}", StackSize());
    if (count % StackSize() != 0)
        Log::Error("amount of rewards must be a multiple of {}", StackSize());
}

DailyRewardInfoStruct DailyRewardGameDataSO::GetRewardForDay(int dayIndex) const {
    return {.reward = ListUtills::ElementAt(_rewards, dayIndex), .dayIndex = dayIndex};
}

DailyRewardsStack DailyRewardGameDataSO::GetCurrentRewardsStack(int dayIndex) const {
    DailyRewardsStack days{.currentRewardIndexInStack = dayIndex % StackSize()};
    // In stacks of 9, day 13 is at position 4, so its stack starts at day 9 and ends before day
    // 18.
    const int first = dayIndex - days.currentRewardIndexInStack;
    const int end = std::min(first + StackSize(), ListUtills::Count(_rewards));
    for (int day = first; day < end; ++day)
        days.stack.push_back(GetRewardForDay(day));
    return days;
}

int DailyRewardGameDataSO::StackSize() const {
    // At least 1, because the size is used as a divisor.
    return std::max(_amountRewardsInStack, 1);
}

}  // namespace throng
