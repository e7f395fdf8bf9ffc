/*
 * Sells upgrades and keeps their levels, prices and card states in step. Initialize loads the
 * config and the saved levels, builds one model per upgrade and then refreshes. Refresh recomputes
 * every model from the saved levels and the money at hand, and raises OnRefreshEvent for the
 * cards. A card's TryBuyEvent leads to HandlePurchase, which takes payment by currency or video;
 * only a successful payment goes on to IncreaseLevel, which refreshes again and announces the new
 * value.
 */
#include "framework/retention/tapidle/IdleProgressionManager.h"

#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/text/StringUtils.h"
#include "framework/core/time/DelayManager.h"
#include "framework/device/Feedback.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/economy/prices/SpendSettingsBase.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/levels/statistics/StatisticsManager.h"

#include <cmath>

namespace throng::Idle {

namespace {

// Players' progress is stored under these keys, so changing one makes existing saves look empty.
constexpr auto LevelsKey = "idle_progression";
constexpr auto MultiplierKey = "idle_progression_multiplier";
constexpr auto CardPlacement = "idle_card_upgrade";

AdvertisementImplemantationBase& AdAdapter() {
    return AdvertisementManager::Instance().CurrentAdvertisement();
}

}  // namespace

void IdleProgressionManager::ProgressionSaveInfo::Describe(Fields& fields) {
    fields("levelOffset", LevelOffset);
    fields("realLevel", RealLevel);
}

void IdleProgressionManager::Initialize() {
    // Must come first, because LoadData and BuildModels both walk the config.
    _config = GameManager::Instance()->GetConfigOrDefault<IdleProgressionConfig>();
    DataSaverSingleton::Initialize();
    BuildModels();

    const Action<> refresh = Bind(this, &IdleProgressionManager::RefreshThroughGate);
    AdAdapter().OnRewardLoaded += refresh;
    // Upgrades can share a spending implementation; AddUnique then keeps a single subscription to
    // it.
    for (const auto& upgrade : _config->Configs)
        upgrade->SpendSettings->Implementation().OnSpendImplRefresh.AddUnique(refresh);
    Refresh();
}

// The model at an index belongs to the upgrade at the same index, and Refresh and AdDistribution
// rely on this. A pending purchase also holds a reference to its model, so the list must not be
// rebuilt or reordered afterwards.
void IdleProgressionManager::BuildModels() {
    for (const auto& upgrade : _config->Configs)
        _progressionModels.emplace_back(*upgrade).TryBuyEvent += Bind(this, &IdleProgressionManager::HandlePurchase);
}

void IdleProgressionManager::SaveData() {
    Stash::Save(LevelsKey, _progressionInfos);
    Stash::Save(MultiplierKey, _priceMultiplier);
}

void IdleProgressionManager::LoadData() {
    SetPriceMultiplier(Stash::Load(MultiplierKey, 1.0f));
    _progressionInfos = Stash::Load(LevelsKey, SaveInfos());
    const std::size_t savedCount = _progressionInfos.size();
    // Gives upgrades that the save does not know yet a level of 0 and leaves the others untouched.
    // The calls to at elsewhere count on an entry for every configured type. The save is rewritten
    // only if something was added.
    for (const auto& upgrade : _config->Configs)
        _progressionInfos.try_emplace(upgrade->Type);
    if (_progressionInfos.size() != savedCount)
        SaveData();
}

float IdleProgressionManager::GetProgressValue(IdleProgressionType type) const {
    // Nothing is configured without the config, and what is not there gives nothing.
    const Ref<IdleProgressionConfigInfoBase> upgrade = ConfigInfo(type);
    return upgrade ? upgrade->Value(_progressionInfos.at(type).Level()) : 0;
}

void IdleProgressionManager::SetPriceMultiplier(float multiplier) {
    _priceMultiplier = multiplier;
    for (const auto& upgrade : _config->Configs)
        upgrade->PriceMultiplier = multiplier;
}

bool IdleProgressionManager::CanBuy(const IdleProgressionConfigInfoBase& upgrade, float price) const {
    const std::int64_t level = _progressionInfos.at(upgrade.Type).RealLevel;
    // With a LevelDiff of 3 and a MinLevel of 5, an upgrade at real level 7 is stopped while the
    // other is at 4, a lead of 3, and freed once the other reaches 5. WithType needs an entry
    // among the saved levels, or at throws.
    const auto holds = [&](const IdleRestrictDiffInfo& restriction) {
        const std::int64_t lead = level - _progressionInfos.at(restriction.WithType).RealLevel;
        return lead >= restriction.LevelDiff && level >= restriction.MinLevel;
    };
    return upgrade.SpendSettings->CanSpendValue(price) && std::ranges::none_of(upgrade.RestrictInfos, holds);
}

bool IdleProgressionManager::IsEnoughMoneyToUnlock(std::string_view currencyType, float price) const {
    return currencyType == RewardTypes::CurrencyMain && MainMoneyHandler::Instance().IsEnoughCurrency(price);
}

// The order matters: RefreshModel decides which cards are locked, AdDistribution turns some of
// those into video offers, and the price texts depend on the final state. The two flags are
// cleared first because the later steps only ever set them.
void IdleProgressionManager::Refresh() {
    _canSpendMoneyToAnyCard = _canUpgradeAnyCard = false;
    for (std::size_t index = 0; index < _progressionModels.size(); ++index)
        RefreshModel(_progressionModels[index], *_config->Configs[index]);
    if (IsFreeOfferDue() && AdAdapter().IsVideoReady())
        AdDistribution(_config->AdDistributionType);
    for (IdleProgressionUiModel& model : _progressionModels)
        model.PriceText = PriceTextOf(model);
    OnRefreshEvent.Raise(_progressionModels);
}

void IdleProgressionManager::RefreshModel(IdleProgressionUiModel& model, const IdleProgressionConfigInfoBase& upgrade) {
    const ProgressionSaveInfo& saved = _progressionInfos.at(upgrade.Type);
    // With a real level of 12 and an offset of 10, the card reads 13 or 3, depending on the
    // setting, while price and value always follow level 2. The wide type keeps the added 1 from
    // overflowing.
    const std::int64_t shownLevel = _config->ShowRealLevelNumber ? saved.RealLevel : saved.Level();
    model.Level = saved.Level();
    model.LevelText = FormatText(_config->LevelFormatText, shownLevel + 1);
    if (upgrade.IsMaxLevel(model.Level)) {
        model.State = IdleCardStates::LockedMax;
        model.Price = model.Value = 0;
        return;
    }
    model.Price = upgrade.Price(model.Level);
    model.Value = upgrade.Value(model.Level);
    model.State = CanBuy(upgrade, model.Price) ? IdleCardStates::Unlocked : IdleCardStates::Locked;
    if (model.State == IdleCardStates::Unlocked)
        _canSpendMoneyToAnyCard = _canUpgradeAnyCard = true;
}

// With a pause of 30, a new offer needs more than 30 seconds since the last video purchase; a
// pause of 0 or less makes it due at once. That time is not part of the saved data.
bool IdleProgressionManager::IsFreeOfferDue() const {
    const float pause = _config->TimeBetweenFreeCards;
    return pause <= 0 || ToSeconds(CurrentDevice().LocalNow() - _lastOpenByAdsDate) > pause;
}

void IdleProgressionManager::AdDistribution(IdleProgressionAdDistributionType type) {
    for (std::size_t index = 0; index < _progressionModels.size(); ++index) {
        IdleProgressionUiModel& model = _progressionModels[index];
        const bool isChosen =
            type == IdleProgressionAdDistributionType::AllAvailable ||
            (type == IdleProgressionAdDistributionType::LastUpgraded && index == _lastUpgradedCardIndex);
        // Only locked cards change: one that can be paid for keeps its price, and one at its
        // maximum has nothing to sell. Until the first upgrade of a session, LastUpgraded means
        // the first card.
        if (isChosen && model.CanUseAdOnNotEnoughCurrency && model.State == IdleCardStates::Locked) {
            model.State = IdleCardStates::ADS;
            _canUpgradeAnyCard = true;
        }
    }
}

std::string IdleProgressionManager::PriceTextOf(const IdleProgressionUiModel& model) const {
    // The state is checked before the price, because a card at its maximum has a price of 0 and
    // would otherwise read as free.
    if (model.State == IdleCardStates::LockedMax)
        return _config->MaxLevelText;
    if (model.State == IdleCardStates::ADS)
        return _config->AdLevelText;
    if (Approximately(model.Price, 0))
        return _config->ZeroPriceFormat;
    // The plain form rounds up, so a price of 12.3 reads as 13 and the card does not promise less
    // than it costs.
    return FormatText(_config->PriceFormat, model.ShouldSimplifyPrice ? StringUtils::BigNumberToString(model.Price)
                                                                      : FormatNumber(std::ceil(model.Price), "F0"));
}

void IdleProgressionManager::RefreshThroughGate() {
    if (!std::exchange(_canRefresh, false))
        return;
    // The gate is already closed here, so a refresh request raised during the Refresh below
    // returns at once instead of recursing. The run at the frame's end picks up whatever changed
    // after the first.
    DelayManager::Instance()->ExecuteInEndOnFrame(Bind(this, [this] {
        _canRefresh = true;
        Refresh();
    }));
    Refresh();
}

void IdleProgressionManager::HandlePurchase(IdleProgressionUiModel& model) {
    // Noted before payment starts, since a refresh may change the model's state before the answer
    // arrives.
    const bool isForVideo = model.State == IdleCardStates::ADS;
    const Action<bool> onPaid = Bind(this, [this, &model, isForVideo](bool isPaid) {
        if (!isPaid)
            return;
        if (isForVideo)
            _lastOpenByAdsDate = CurrentDevice().LocalNow();
        CompletePurchase(model);
    });

    if (isForVideo) {
        AdvertisementManager::Instance().ShowVideo(onPaid, CardPlacement);
    } else if (model.State == IdleCardStates::Unlocked) {
        model.SpendSettings->TrySpendValue(onPaid, model.Price);
    } else {
        // Locked cards and those at their maximum both end here, with feedback only.
        const auto upgrade = ConfigInfo(model.Type);
        PlayFeedback(upgrade->FailUpdrageImpact, upgrade->FailUpgradeAudio);
    }
}

void IdleProgressionManager::CompletePurchase(const IdleProgressionUiModel& model) {
    model.InvokeSuccessUpgrade();
    IncreaseLevel(model.Type);
}

// Charges nothing, so payment must be settled by the caller. The type must be configured, as the
// upgrade is used unchecked.
void IdleProgressionManager::IncreaseLevel(IdleProgressionType type) {
    const auto upgrade = ConfigInfo(type);
    int& realLevel = _progressionInfos.at(type).RealLevel;
    realLevel = ToInt(realLevel + 1.0);
    SetSaveDataChanged(true);
    // Set before Refresh, which may offer this very card for a video.
    _lastUpgradedCardIndex = std::ranges::find(_config->Configs, upgrade) - _config->Configs.begin();
    PlayFeedback(upgrade->UpdrageImpact, upgrade->UpgradeAudio);
    Refresh();
    OnUpgradeEvent.Raise(type, GetProgressValue(type));
}

void IdleProgressionManager::ResetLevels() {
    for (const auto& upgrade : _config->Configs) {
        ProgressionSaveInfo& saved = _progressionInfos.at(upgrade->Type);
        // With a real level of 12 and a ResetLevel of 2, the offset becomes 10 and Level() gives
        // 2. The real level stays, so the restrictions between upgrades still compare all
        // purchases.
        saved.LevelOffset = saved.RealLevel - upgrade->ResetLevel;
    }
    const int completedLevels = StatisticsManager::Instance().CompletedLevelsCount.Get();
    // Resets build on each other: a multiplier of 1.5 and a curve value of 2 give 3, and another 2
    // at the next reset gives 6.
    SetPriceMultiplier(_priceMultiplier * _config->PriceMultiplierForIndex(completedLevels));
    SaveData();
    Refresh();
}

}  // namespace throng::Idle
