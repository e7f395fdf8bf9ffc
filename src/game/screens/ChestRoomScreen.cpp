/*
 * Starts a currency reward's flight at the slot's own position and hands the callback on to that
 * animation.
 */
#include "game/screens/ChestRoomScreen.h"

#include "framework/economy/panels/CommonUniversalScreen.h"
#include "framework/economy/rewards/RewardSO.h"

namespace throng {

void LocalChestRoomElementImplementation::CollectCurrencyReward(Ref<RewardSO> reward, Action<> callback) {
    PlayCurrencyAnimation(reward->RewardType(), {.SpawnPosition = Object().Position()}, std::move(callback), nullptr);
}

}  // namespace throng
