#pragma once

#include "framework/chests/ChestRoomElementImplementationBase.h"
#include "framework/chests/ChestRoomScreenBase.h"

namespace throng {

/// The game's chest room.
class ChestRoomScreen : public ChestRoomScreenBase {};

/// Flies a slot's coins to the coin panel, and pays them when they have arrived.
class LocalChestRoomElementImplementation : public ChestRoomElementImplementationBase {
protected:
    void CollectCurrencyReward(Ref<RewardSO> reward, Action<> callback) override;
};

}  // namespace throng
