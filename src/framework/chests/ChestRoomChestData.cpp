/*
 * Tracks the openings and reward pools of a chest-room visit: AddSlots spends an attempt for more
 * openings, which also moves GetReward on to the next pool.
 */
#include "framework/chests/ChestRoomChestData.h"

#include "framework/core/collections/ListUtills.h"
#include "framework/economy/rewards/RewardSO.h"

namespace throng {

ChestRoomChestData::ChestRoomChestData(int startCanOpenSlotsCount, int addSlotsCount, int attemptsLeft,
                                       RewardsByAttempt rewards)
    : CanOpenSlotsCount(startCanOpenSlotsCount),
      AttemptsLeft(attemptsLeft),
      _addSlotsCount(addSlotsCount),
      _startAttempsCount(attemptsLeft),
      _chestRewards(std::move(rewards)) {}

bool ChestRoomChestData::AddSlots() {
    if (AttemptsLeft <= 0)
        return false;
    CanOpenSlotsCount += _addSlotsCount;
    --AttemptsLeft;
    return true;
}

Ref<RewardSO> ChestRoomChestData::GetReward() {
    // Starting with 2 attempts, the index is 0, then 1 after one AddSlots and 2 after the second.
    // A list missing for an attempt counts as empty.
    const auto attempt = static_cast<std::size_t>(_startAttempsCount - AttemptsLeft);
    if (attempt >= _chestRewards.size() || _chestRewards[attempt].empty())
        return nullptr;
    std::vector<Ref<RewardSO>>& rewards = _chestRewards[attempt];
    int index = 0;
    const Ref<RewardSO> reward = ListUtills::GetRandomElementAndIndex(rewards, index);
    // Removed so that this entry cannot be drawn again.
    rewards.erase(rewards.begin() + index);
    return reward;
}

}  // namespace throng
