/*
 * Keeps which skins are owned, worn and paid towards, for one kind of skin. AddResource either
 * unlocks a skin or adds to its progress, and unlocking also drops the progress and may draw a new
 * progress skin. Changes are made in memory and marked by part; SaveChangedSkins later writes only
 * the marked parts. The configuration must be fetched before the skin lists are used, and the
 * saved data loaded before CheckDefaultPurchased repairs it.
 */
#include "framework/skins/SkinsHandlerBase.h"

#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/economy/rewards/ResourceUtils.h"
#include "framework/save/Stash.h"
#include "framework/startup/GameManager.h"

namespace throng {

namespace {

// These suffixes follow Prefix() in the save keys, so changing one would leave existing saves
// unread: a prefix of "hat" gives "hat_purchased_skins_key".
constexpr std::string_view ProgressSuffix = "_skins_progress_key";
constexpr std::string_view PurchasedSuffix = "_purchased_skins_key";
constexpr std::string_view UsedSuffix = "_used_skins_key";
constexpr std::string_view LastProgressSuffix = "_last_progress_skin_key";
constexpr auto UnknownUnlockType = "debug";

// Takes the list by value, so erasing from it leaves the configuration's list as it was.
std::vector<Ref<RewardSO>> CollectableExcept(std::vector<Ref<RewardSO>> rewards, std::string_view id) {
    std::erase_if(rewards,
                  [&](const auto& reward) { return !ResourceUtils::IsCollectable(reward) || reward->Id() == id; });
    return rewards;
}

// Looks through both progress lists, the priority one first; null when neither has the id.
Ref<RewardSO> FindProgressSkin(const SkinsResourcesConfig& config, std::string_view id) {
    const Ref<RewardSO> first = ResourceUtils::FindById(config.FirstPriorityProgressSkins, id);
    return first ? first : ResourceUtils::FindById(config.AvailableProgressSkins, id);
}

Ref<RewardSO> DrawProgressSkin(const SkinsResourcesConfig& config, std::string_view currentId) {
    // The second list is tried only when the first has no candidate left. Pointers are used so
    // that the lists are not copied here.
    for (const auto* list : {&config.FirstPriorityProgressSkins, &config.AvailableProgressSkins}) {
        if (const auto candidates = CollectableExcept(*list, currentId); !candidates.empty())
            return ListUtills::GetRandomElement(candidates);
    }
    // No other skin is left, so the current one stays if it can still be collected; otherwise
    // there is no progress skin.
    const Ref<RewardSO> current = FindProgressSkin(config, currentId);
    return ResourceUtils::IsCollectable(current) ? current : nullptr;
}

}  // namespace

// Must run before anything that reads the skin lists, since those accessors go through _config
// unchecked.
void SkinsHandlerBase::FetchConfig() {
    _config = GameManager::Instance()->GetConfig<SkinsResourcesConfig>(Prefix());
}

std::vector<Ref<RewardSO>> SkinsHandlerBase::NotPurchasedSkins() const {
    std::vector<Ref<RewardSO>> skins;
    std::ranges::copy_if(AvailableSkins(), std::back_inserter(skins), ResourceUtils::IsCollectable);
    return skins;
}

Ref<ISkinReward> SkinsHandlerBase::SkinForId(const std::string& id) const {
    return ResourceUtils::FindById(AvailableSkins(), id).As<ISkinReward>();
}

// Null when the configuration lists no default skin, so callers have to test the result.
Ref<ISkinReward> SkinsHandlerBase::DefaultSkin() const {
    return _config->DefaultSkins.empty() ? nullptr : _config->DefaultSkins.front().As<ISkinReward>();
}

std::string SkinsHandlerBase::ValidateSkins() const {
    return _config->ValidateSkinsListWithResult();
}

bool SkinsHandlerBase::HasResource(const std::string& id) const {
    return std::ranges::find(_purchasedSkins, id) != _purchasedSkins.end();
}

void SkinsHandlerBase::AddResource(SkinValue data) {
    // The amount decides the request: 0 unlocks the skin at once, and anything else is added to
    // what was paid.
    if (data.Progress.Value == 0)
        AddSkin(data);
    else
        AddProgress(data);
}

void SkinsHandlerBase::AddSkin(const SkinValue& skin) {
    // Owned skins are skipped, so collecting the defaults again at each start neither duplicates
    // ids nor reports a second unlock.
    if (HasResource(skin.SkinId))
        return;
    _purchasedSkins.push_back(skin.SkinId);
    SavePurchasedSkins();
    // Comes after the id is added to the owned ones: if this was the progress skin a new one is
    // drawn, and CanCollect must already be false for it.
    RemoveSkinFromProgress(skin.SkinId);
    // Default skins are given and not earned, so they send no event and raise no SkinCollected.
    if (!ResourceUtils::FindById(_config->DefaultSkins, skin.SkinId))
        ReportUnlock(skin);
}

void SkinsHandlerBase::AddProgress(const SkinValue& skin) {
    // Creates an empty list for a skin that has had no progress yet.
    std::vector<SkinProgressInfo>& ways = _progressSkins[skin.SkinId];
    // Each way has one entry per skin: with 30 stored for Ads, adding 20 to Ads makes that entry
    // 50, while Days would get an entry of its own.
    const auto way = std::ranges::find(ways, skin.Progress.Type, &SkinProgressInfo::Type);
    if (way == ways.end())
        ways.push_back(skin.Progress);
    else
        way->Value = ToInt(static_cast<double>(way->Value) + skin.Progress.Value);
    SaveProgressSkins();
}

// The reward is needed for its type and rarity, so an id outside the available skins is only
// logged.
void SkinsHandlerBase::ReportUnlock(const SkinValue& skin) {
    const Ref<ISkinReward> reward = SkinForId(skin.SkinId);
    if (!reward) {
        Log::Error("The unlocked skin '{}' is not among the available '{}' skins", skin.SkinId, Prefix());
        return;
    }
    SkinCollected(reward);

    namespace Keys = AnalyticsKeys::Skins;
    AnalyticsManager::Instance().SendEvent(
        Keys::SkinUnlock,
        {{Keys::SkinType, ToLower(reward->SkinType())},
         {Keys::SkinName, ToLower(reward->Id())},
         {Keys::SkinRarity, reward->GetSkinRarity()},
         {Keys::UnlockType, skin.UnlockType.empty() ? UnknownUnlockType : skin.UnlockType}},
        AnalyticsType::CustomEvents);
}

void SkinsHandlerBase::RemoveResource(SkinValue data) {
    std::erase(_purchasedSkins, data.SkinId);
    RemoveSkinFromProgress(data.SkinId);
    SavePurchasedSkins();
}

void SkinsHandlerBase::UnlockRandom() {
    if (const Ref<RewardSO> skin = ListUtills::GetRandomElement(NotPurchasedSkins()))
        skin->Collect();
}

void SkinsHandlerBase::CheckDefaultPurchased() {
    const Ref<ISkinReward> used = UsedSkinReward();
    // Decided before the defaults are collected, because after that the owned list would no longer
    // show that it had been empty.
    const bool shouldReset = _purchasedSkins.empty() || !used;
    // Clearing the id on a reset lets the later Use see a change, so it saves and raises both
    // events. Otherwise a saved id that is no longer available is replaced by the default's.
    _usedSkin = shouldReset ? "" : used->Id();

    // Flags are cleared on all available skins before the defaults are marked, so a skin taken off
    // the default list loses its mark.
    for (const Ref<RewardSO>& reward : AvailableSkins()) {
        if (const Ref<ISkinReward> skin = reward.As<ISkinReward>())
            skin->SetIsDefault(false);
    }
    for (const Ref<RewardSO>& reward : _config->DefaultSkins) {
        if (const Ref<ISkinReward> skin = reward.As<ISkinReward>()) {
            skin->SetUnlockType(AnalyticsKeys::Skins::UnlockSkinTypes::Default);
            skin->SetIsDefault(true);
        }
    }
    ResourceUtils::CollectAll(_config->DefaultSkins);

    if (shouldReset)
        UseDefault();
    _lastUsedSkin = UsedSkinReward();
}

void SkinsHandlerBase::ReturnSkinsToDefault() {
    _progressSkins.clear();
    _usedSkin.clear();
    // This only marks the part as changed; what gets written is the value held when
    // SaveChangedSkins runs.
    SaveProgressSkins();
    SaveUsedSkin();
    CheckDefaultPurchased();
}

// Falls back to the default skin when the worn id is empty or not available; null only if there is
// no default either.
Ref<ISkinReward> SkinsHandlerBase::UsedSkinReward() const {
    const Ref<ISkinReward> used = SkinForId(_usedSkin);
    return used ? used : DefaultSkin();
}

bool SkinsHandlerBase::IsUseDefaultSkin() const {
    const Ref<ISkinReward> skin = DefaultSkin();
    return skin && skin->Id() == _usedSkin;
}

void SkinsHandlerBase::Use(const std::string& skinId) {
    // Using the worn skin again tells listeners to refresh, but saves nothing and raises no
    // OnPreChangeUsedSkin.
    if (skinId == _usedSkin) {
        OnChangeUsedSkin.Raise(UsedSkinReward());
        return;
    }
    OnPreChangeUsedSkin.Raise();
    _usedSkin = skinId;
    SaveUsedSkin();
    const Ref<ISkinReward> reward = UsedSkinReward();
    OnChangeUsedSkin.Raise(reward);
    // Set after the event, so that LastUsedSkin still gives the previous skin to its handlers.
    _lastUsedSkin = reward;
}

void SkinsHandlerBase::UseDefault() {
    if (const Ref<ISkinReward> skin = DefaultSkin())
        skin->Use();
}

// Without an entry for the skin or the way, the result is (MainCurrency, 0), whatever type was
// asked for.
SkinProgressInfo SkinsHandlerBase::GetSkinProgressInfo(const SkinValue& skin) const {
    const auto ways = _progressSkins.find(skin.SkinId);
    if (ways == _progressSkins.end())
        return {};
    const auto way = std::ranges::find(ways->second, skin.Progress.Type, &SkinProgressInfo::Type);
    return way == ways->second.end() ? SkinProgressInfo() : *way;
}

void SkinsHandlerBase::RemoveSkinFromProgress(const std::string& id) {
    _progressSkins.erase(id);
    // Only losing the current progress skin calls for a new draw.
    if (id == _lastProgressRewardId)
        RefreshProgressSkin();
    SaveProgressSkins();
}

// Keeps the current choice while the configuration still lists it; an empty or dropped id leads to
// a new draw.
Ref<ISkinReward> SkinsHandlerBase::GetProgressSkin() {
    const Ref<RewardSO> current = FindProgressSkin(*_config, _lastProgressRewardId);
    return current ? current.As<ISkinReward>() : RefreshProgressSkin();
}

Ref<ISkinReward> SkinsHandlerBase::RefreshProgressSkin() {
    const Ref<RewardSO> next = DrawProgressSkin(*_config, _lastProgressRewardId);
    // An empty id stands for no progress skin, so the next GetProgressSkin tries to draw again.
    _lastProgressRewardId = next ? next->Id() : "";
    SaveLastProgressSkin();
    return next.As<ISkinReward>();
}

void SkinsHandlerBase::LoadSkins() {
    _progressSkins = Stash::Load<decltype(_progressSkins)>(KeyFor(ProgressSuffix), {});
    _purchasedSkins = Stash::Load<decltype(_purchasedSkins)>(KeyFor(PurchasedSuffix), {});
    _usedSkin = Stash::Load<std::string>(KeyFor(UsedSuffix), "");
    _lastProgressRewardId = Stash::Load<std::string>(KeyFor(LastProgressSuffix), "");
}

void SkinsHandlerBase::SaveChangedSkins() {
    // Takes the marks and clears them in one step, so each change is written once. Marks combine
    // as bits: ProgressSkins and PurchasedSkins give 2 | 8 = 10, and only those two are saved.
    const SkinHandlerChangeType changed = std::exchange(_changeType, SkinHandlerChangeType::None);
    if (HasAny(changed, SkinHandlerChangeType::LastProgressSkin))
        Stash::Save(KeyFor(LastProgressSuffix), _lastProgressRewardId);
    if (HasAny(changed, SkinHandlerChangeType::ProgressSkins))
        Stash::Save(KeyFor(ProgressSuffix), _progressSkins);
    if (HasAny(changed, SkinHandlerChangeType::PurchasedSkins))
        Stash::Save(KeyFor(PurchasedSuffix), _purchasedSkins);
    if (HasAny(changed, SkinHandlerChangeType::UsedSkin))
        Stash::Save(KeyFor(UsedSuffix), _usedSkin);
}

// The part is marked before the save is requested, so that SaveChangedSkins finds it.
void SkinsHandlerBase::MarkChanged(SkinHandlerChangeType part) {
    _changeType |= part;
    RequestSave();
}

std::string SkinsHandlerBase::KeyFor(std::string_view suffix) const {
    return fmt::format("{}{}", Prefix(), suffix);
}

}  // namespace throng
