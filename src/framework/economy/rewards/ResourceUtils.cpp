/*
 * Null-tolerant helpers that the group and chest rewards share for finding, collecting and taking
 * back.
 */
#include "framework/economy/rewards/ResourceUtils.h"

namespace throng {

// The null test comes first, so an empty entry counts as not collectable and CanCollect is not
// called on it.
bool ResourceUtils::IsCollectable(const Ref<RewardSO>& reward) {
    return reward && reward->CanCollect();
}

Ref<RewardSO> ResourceUtils::FindById(std::span<const Ref<RewardSO>> rewards, std::string_view id) {
    if (id.empty())
        return nullptr;
    // Null entries are passed over before Id is read.
    const auto found = std::ranges::find_if(rewards, [&](const auto& reward) { return reward && reward->Id() == id; });
    return found == rewards.end() ? nullptr : *found;
}

void ResourceUtils::CollectAll(std::span<const Ref<RewardSO>> rewards) {
    for (const Ref<RewardSO>& reward : rewards) {
        if (reward)
            reward->Collect();
    }
}

void ResourceUtils::UnCollectAll(std::span<const Ref<RewardSO>> rewards) {
    for (const Ref<RewardSO>& reward : rewards) {
        if (reward)
            reward->UnCollect();
    }
}

}  // namespace throng
