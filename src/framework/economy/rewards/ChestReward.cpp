/*
 * Draws a chest's contents on first request and keeps them until they are collected. The reward
 * list and the best reward are filled in one pass, so BestReward asks for the list first. A saved
 * count of openings shifts the weights of the next draw; collecting resets it when the best reward
 * was among the drawn ones and raises it otherwise.
 */
#include "framework/economy/rewards/ChestReward.h"

#include "engine/render/Texture.h"
#include "engine/scene/Random.h"
#include "framework/economy/rewards/ResourceUtils.h"
#include "framework/economy/rewards/RewardChestModel.h"
#include "framework/economy/rewards/RewardUIElementBase.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"
#include "framework/save/SavedValue.h"

namespace throng {

void RewardsChanceInfo::Describe(Fields& fields) {
    fields("chance", Chance);
    fields("chanceDelta", ChanceDelta);
    fields("rewards", Rewards);
}

void ChestReward::Describe(Fields& fields) {
    RewardSO::Describe(fields);
    fields("chestId", _chestId);
    fields("bestUiElement", _bestUiElement);
    fields("rewardsChanceInfos", _rewardsChanceInfos);
    fields("chestSprite", _chestSprite);
    fields("chestModel", _chestModel);
    fields("rewardsCount", _rewardsCount);
    fields("disableBestReward", _disableBestReward);
}

std::string ChestReward::GetText() const {
    return GameContainer::Instance()->GetTextsSettings()->ChestText;
}

const std::vector<Ref<RewardSO>>& ChestReward::Rewards() {
    // An empty list means "not drawn yet", so a draw that gave nothing is tried again on the next
    // call.
    if (_rewards.empty())
        Draw();
    return _rewards;
}

const ChestBestReward& ChestReward::BestReward() {
    Rewards();
    return _bestReward;
}

void ChestReward::Draw() {
    if (_rewardsChanceInfos.empty())
        return;
    const int tries = OpenTriesCount();
    const int count = _rewardsCount.RandomValue();
    for (int slot = 0; slot < count; ++slot) {
        // Only the first slot can reach beyond the common entry. The other slots, and a weighted
        // pick that gives null, fall back to the front entry.
        Ref<RewardSO> reward = slot == 0 && !_disableBestReward ? DrawWeighted(tries) : nullptr;
        if (!reward)
            reward = _rewardsChanceInfos.front().PickReward();
        if (reward)
            _rewards.push_back(reward);
    }
    const RewardsChanceInfo& best = _rewardsChanceInfos.back();
    _bestReward = {.Chance = best.GetChance(tries), .Reward = best.PickReward(), .Group = best.Rewards};
}

Ref<RewardSO> ChestReward::DrawWeighted(int tries) const {
    float total = 0;
    for (const RewardsChanceInfo& entry : _rewardsChanceInfos)
        total += entry.GetChance(tries);

    // Weights need not add up to 100. With weights 90 and 20 the total is 110, and a roll of 95
    // passes the first sum, 90, and stops at the second, 110.
    const float roll = Random().Range(0.0f, total);
    float sum = 0;
    for (const RewardsChanceInfo& entry : _rewardsChanceInfos) {
        sum += entry.GetChance(tries);
        if (sum > roll)
            return entry.PickReward();
    }
    return nullptr;
}

int ChestReward::OpenTriesCount() const {
    return std::clamp(Stash::Load(TriesKey(), 0), 0, SavedCounter::Limit);
}

void ChestReward::SetOpenTriesCount(int count) {
    Stash::Save(TriesKey(), count);
}

void ChestReward::IncreaseChance() {
    if (_rewardsChanceInfos.empty())
        return;
    const int tries = OpenTriesCount() + 1;
    const float chance = _rewardsChanceInfos.back().GetChance(tries);
    // With Chance 90 and ChanceDelta 4, a count of 2 gives 98 and is saved; 3 would give 102, so
    // the count stays at 2.
    if (chance > MaxChance)
        return;
    SetOpenTriesCount(tries);
    _bestReward.Chance = chance;
}

void ChestReward::Collect() {
    const std::vector<Ref<RewardSO>> drawn = Rewards();
    // Compared before Collected clears the draw. A null best reward never matches, because Draw
    // leaves nulls out of the list.
    const bool hasBest = std::ranges::find(drawn, _bestReward.Reward) != drawn.end();
    ResourceUtils::CollectAll(drawn);
    Collected(hasBest);
}

void ChestReward::Collected(bool isCollectBest) {
    SetOpenTriesCount(isCollectBest ? 0 : OpenTriesCount() + 1);
    _rewards.clear();
    _bestReward = {};
}

void ChestReward::UnCollect() {
    ResourceUtils::UnCollectAll(Rewards());
}

}  // namespace throng
