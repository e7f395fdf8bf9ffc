#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace throng {

class RewardSO;

/// What is left of one visit to the chest room: its openings, its videos and the rewards of each attempt.
class ChestRoomChestData {
public:
    using RewardsByAttempt = std::vector<std::vector<Ref<RewardSO>>>;

    int CanOpenSlotsCount = 0;
    int AttemptsLeft = 0;

    ChestRoomChestData() = default;
    ChestRoomChestData(int startCanOpenSlotsCount, int addSlotsCount, int attemptsLeft, RewardsByAttempt rewards);

    /// Starts the next attempt; false when there is none.
    bool AddSlots();
    /// Takes a random reward out of the current attempt; null when that is empty.
    Ref<RewardSO> GetReward();
    /// What is left to draw, by attempt.
    const RewardsByAttempt& Rewards() const { return _chestRewards; }

private:
    int _addSlotsCount = 0;
    int _startAttempsCount = 0;
    RewardsByAttempt _chestRewards;
};

}  // namespace throng
