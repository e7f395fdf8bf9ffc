#pragma once

#include "framework/economy/rewards/RewardSO.h"

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace throng {

/// Work on lists of rewards. Empty entries are skipped everywhere.
namespace ResourceUtils {

bool IsCollectable(const Ref<RewardSO>& reward);
/// The first reward with that id. An empty id names none.
Ref<RewardSO> FindById(std::span<const Ref<RewardSO>> rewards, std::string_view id);
void CollectAll(std::span<const Ref<RewardSO>> rewards);
void UnCollectAll(std::span<const Ref<RewardSO>> rewards);

/// At most `count` of the collectable rewards, ordered by weight. Equal weights keep their order.
template <class Order, class T>
std::vector<Ref<T>> TakeByWeight(const std::vector<Ref<T>>& rewards, int count) {
    std::multimap<float, Ref<T>, Order> byWeight;
    for (const Ref<T>& reward : rewards) {
        if (IsCollectable(reward))
            byWeight.emplace(reward->RewardWeight(), reward);
    }
    std::vector<Ref<T>> taken;
    for (auto next = byWeight.begin(); next != byWeight.end() && std::ssize(taken) < count; ++next)
        taken.push_back(next->second);
    return taken;
}

template <class T>
std::vector<Ref<T>> BestReward(const std::vector<Ref<T>>& rewards, int count) {
    return TakeByWeight<std::greater<>>(rewards, count);
}

template <class T>
std::vector<Ref<T>> WorstReward(const std::vector<Ref<T>>& rewards, int count) {
    return TakeByWeight<std::less<>>(rewards, count);
}

}  // namespace ResourceUtils

}  // namespace throng
