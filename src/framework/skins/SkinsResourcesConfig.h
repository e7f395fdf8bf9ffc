#pragma once

#include "framework/economy/rewards/RewardSO.h"

#include <vector>

namespace throng {

/// The skins of one kind. The asset's name must contain the kind's prefix.
class SkinsResourcesConfig : public Asset {
public:
    std::vector<Ref<RewardSO>> DefaultSkins;                ///< Owned from the start; the first is worn.
    std::vector<Ref<RewardSO>> AvailableSkins;              ///< Every skin on offer, in the shop's order.
    std::vector<Ref<RewardSO>> FirstPriorityProgressSkins;  ///< The progress bar fills these before any other.
    std::vector<Ref<RewardSO>> AvailableProgressSkins;

    void Describe(Fields& fields) override;

    void UnlockAll();
    /// One line for each problem; empty when there is none.
    std::string ValidateSkinsListWithResult() const;
    /// Logs the result.
    void ValidateSkinsList() const;
};

}  // namespace throng
