/*
 * Describes the skin lists of one kind to the field system and checks them for mistakes. Each
 * check returns its problems as text, one line each, and the results are joined, so an empty
 * string means that nothing was found.
 */
#include "framework/skins/SkinsResourcesConfig.h"

#include "framework/economy/rewards/ResourceUtils.h"
#include "framework/skins/ISkinReward.h"

#include <map>

namespace throng {

namespace {

std::string NameOf(const Ref<RewardSO>& reward) {
    return reward ? reward->Name() : "null";
}

// Names the position as well, since an empty entry has no name to find it by and shows as "null".
std::string ListNonSkins(std::span<const Ref<RewardSO>> rewards) {
    std::string problems;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        if (!rewards[index].As<ISkinReward>())
            problems += fmt::format("{} in index {} in not SkinRewardSO\n", NameOf(rewards[index]), index);
    }
    return problems;
}

std::string ListDuplicateIds(std::span<const Ref<RewardSO>> rewards) {
    std::string problems;
    std::map<std::string, std::string> namesById;
    for (const Ref<RewardSO>& reward : rewards) {
        // Empty entries have no id to compare; ListNonSkins deals with them.
        if (!reward)
            continue;
        // The first name stays with the id, so skins A, B and C sharing one id give two lines, A
        // with B and A with C.
        const auto [first, isNew] = namesById.emplace(reward->Id(), reward->Name());
        if (!isNew)
            problems += fmt::format("Duplicate id: {} in '{}' and '{}'\n", reward->Id(), first->second, reward->Name());
    }
    return problems;
}

std::string ListSkinsWithoutPercent(std::span<const Ref<RewardSO>> rewards) {
    std::string problems;
    for (const Ref<RewardSO>& reward : rewards) {
        const Ref<ISkinReward> skin = reward.As<ISkinReward>();
        // GetSkinInfo gives 0 for a way that is not listed, so this catches both a missing
        // PercentProgress requirement and one set to 0.
        if (skin && skin->GetSkinInfo(SkinGetType::PercentProgress).Value == 0)
            problems += fmt::format("No setup progress info in progress skin {}\n", skin->Name());
    }
    return problems;
}

}  // namespace

void SkinsResourcesConfig::Describe(Fields& fields) {
    fields("defaultSkins", DefaultSkins);
    fields("availableSkins", AvailableSkins);
    fields("firstPriorityProgressSkins", FirstPriorityProgressSkins);
    fields("availableProgressSkins", AvailableProgressSkins);
}

// Covers the available skins only; a skin found just in another list is not collected.
void SkinsResourcesConfig::UnlockAll() {
    ResourceUtils::CollectAll(AvailableSkins);
}

// The type and duplicate checks cover the available skins, while the percent check covers the two
// progress lists, whose skins are filled by percentage.
std::string SkinsResourcesConfig::ValidateSkinsListWithResult() const {
    return ListNonSkins(AvailableSkins) + ListDuplicateIds(AvailableSkins) +
           ListSkinsWithoutPercent(FirstPriorityProgressSkins) + ListSkinsWithoutPercent(AvailableProgressSkins);
}

void SkinsResourcesConfig::ValidateSkinsList() const {
    const std::string problems = ValidateSkinsListWithResult();
    if (problems.empty())
        Log::Info("All Right");
    else
        Log::Error("{}", problems);
}

}  // namespace throng
