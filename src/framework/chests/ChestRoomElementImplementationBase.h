#pragma once

#include "engine/scene/Component.h"

namespace throng {

class RewardSO;

/// What a slot does between showing its reward and paying it.
class ChestRoomElementImplementationBase : public Component {
public:
    /// The callback pays the reward.
    void CollectReward(bool isCurrency, Ref<RewardSO> reward, Action<> callback) {
        if (isCurrency)
            CollectCurrencyReward(reward, std::move(callback));
        else
            callback();
    }

protected:
    virtual void CollectCurrencyReward(Ref<RewardSO> /*reward*/, Action<> callback) { callback(); }
};

}  // namespace throng
