/*
 * Gives out one reward of a list, or collects the whole list. A remembering group looks first at
 * the reward held in memory, then at the id in the save, and only then picks anew.
 */
#include "framework/economy/rewards/GroupRewardSO.h"

#include "framework/core/collections/ListUtills.h"
#include "framework/economy/rewards/ResourceUtils.h"
#include "framework/save/Stash.h"

namespace throng {

void GroupRewardSO::Describe(Fields& fields) {
    RewardSO::Describe(fields);
    fields("shouldRememberReward", _shouldRememberReward);
    fields("rewards", _rewards);
    fields("groupId", _groupId);
    fields("canCollect", _canCollect);
    fields("rewardWeight", _rewardWeight);
    fields("rewardType", _rewardType);
    fields("text", _text);
}

Ref<RewardSO> GroupRewardSO::Reward() {
    if (!_shouldRememberReward)
        return ListUtills::GetRandomElement(_rewards);
    // Also true on the first call, when nothing is held yet, and once the held reward stops being
    // collectable.
    if (!ResourceUtils::IsCollectable(_rememberedReward))
        _rememberedReward = RecallOrPickReward();
    return _rememberedReward;
}

Ref<RewardSO> GroupRewardSO::RecallOrPickReward() const {
    const std::string key = RememberedPrefix + _groupId;
    const Ref<RewardSO> remembered = ResourceUtils::FindById(_rewards, Stash::Load<std::string>(key, ""));
    if (ResourceUtils::IsCollectable(remembered))
        return remembered;

    // The new pick is the first collectable entry in list order, not a random one, and its id is
    // saved under the group's key.
    const auto next = std::ranges::find_if(_rewards, ResourceUtils::IsCollectable);
    const Ref<RewardSO> picked = next == _rewards.end() ? nullptr : *next;
    Stash::Save(key, picked ? picked->Id() : std::string());
    return picked;
}

void GroupRewardSO::Collect() {
    ResourceUtils::CollectAll(_rewards);
}

void GroupRewardSO::UnCollect() {
    ResourceUtils::UnCollectAll(_rewards);
}

}  // namespace throng
