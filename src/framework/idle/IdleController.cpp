/*
 * Runs the upgrade cards and the passive income popup. Saved levels and the config are the source
 * of truth: UpdateCards derives each card's state from them, then raises UpdateCardsEvent for the
 * views. A tap comes back through the card's TryBuyCardEvent to HandlePurchase, which raises the
 * level at once or after a watched video and has the cards evaluated again. Passive income waits
 * in _currentIncome between the showing of the popup and its collection.
 */
#include "framework/idle/IdleController.h"

#include "engine/device/Device.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/device/Feedback.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/idle/IdlePopUp.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

namespace {

constexpr int PassiveIncome = 9999;
constexpr int VideoIncomeMultiplier = 3;
constexpr auto CardPlacement = "idle_card_upgrade";
constexpr auto IncomePlacement = "idle_popup_collect";

DateTime Now() {
    return CurrentDevice().LocalNow();
}

// The action runs only when the video is reported as watched; otherwise nothing happens and the
// caller's state stays as it was.
void ShowVideo(std::string placement, Action<> onWatched) {
    const auto answer = [onWatched = std::move(onWatched)](bool isWatched) {
        if (isWatched)
            onWatched();
    };
    AdvertisementManager::Instance().ShowVideo(Unowned(answer), std::move(placement));
}

}  // namespace

// The order matters: BuildCards takes its size from the config, and UpdateCards needs the cards.
// Balance changes are subscribed to last, so none can reach UpdateCards before the cards exist.
void IdleController::Initialize() {
    _gameData = GameManager::Instance()->GetConfigOrDefault<IdleConfig>();
    DataSaverSingleton::Initialize();
    BuildCards();
    UpdateCards();
    MainMoneyHandler::Instance().UpdateBalance += Bind(this, &IdleController::UpdateCards);
}

void IdleController::BuildCards() {
    // The storage gets its full size before _idleCards is filled from its elements, and must not
    // be resized afterwards.
    _cardStorage.resize(_gameData->idleCardConfigs.size());
    _idleCards.assign(_cardStorage.begin(), _cardStorage.end());
    for (const IdleCardConfig& config : _gameData->idleCardConfigs) {
        // Cards are placed by positionIndex, not by their order in the config: one listed first
        // with index 2 lands in the third place. The config's check on the indices keeps at() from
        // throwing.
        IdleCard& card = _cardStorage.at(config.positionIndex);
        card.staticData = {.type = config.idleType,
                           .icon = config.cardIcon,
                           .disabledIcon = config.disabledCardIcon,
                           .headerText = config.name,
                           .index = config.positionIndex,
                           .effectUpgradeUi = config.effectUpgradeUi,
                           .effectUpgradeIngame = config.effectUpgradeIngame};
        card.TryBuyCardEvent += Bind(this, &IdleController::HandlePurchase);
    }
}

int IdleController::GetIdleLevel(std::string_view type) const {
    // The stored level is held to what the config allows now, so a stored 12 with a maxLevel of 10
    // reads as 10. A type the config lacks throws.
    return Clamp(_playerData.GetIdleLevel(type), 0, _gameData->RequireIdleConfig(type).maxLevel);
}

IdleLevelInfo IdleController::GetIdleInfo(std::string_view type) const {
    return _gameData->GetIdleLevelInfo(type, GetIdleLevel(type));
}

bool IdleController::IsEnoughMoneyToUnlock(const IdleCardConfig&, int) const {
    return true;
}

// Each card's dynamic data is replaced as a whole, which also withdraws an earlier free offer.
// OfferFreeCard then decides afresh, and the event comes last so that listeners see the final
// states.
void IdleController::UpdateCards() {
    _canSpendMoneyToAnyCard = false;
    for (IdleCard& card : _cardStorage) {
        card.dynamicData = EvaluateCard(card.staticData.type);
        _canSpendMoneyToAnyCard |= card.dynamicData.state == IdleCardStates::Unlocked;
    }
    OfferFreeCard();
    UpdateCardsEvent.Raise(_idleCards);
}

IdleCardDynamicData IdleController::EvaluateCard(std::string_view type) const {
    const IdleCardConfig& config = _gameData->RequireIdleConfig(type);
    const int level = GetIdleLevel(type);
    // The last level is one below maxLevel, as levels count from 0: with a maxLevel of 5 a card is
    // full at level 4. Its price stays 0, and the view shows "MAX" instead.
    if (config.IsMaxLevel(level))
        return {.state = IdleCardStates::LockedMax, .level = level};
    return {.state = IsEnoughMoneyToUnlock(config, level + 1) ? IdleCardStates::Unlocked : IdleCardStates::Locked,
            .level = level,
            .price = config.Price(level + 1)};
}

// At most one card is offered per update. The first locked card is taken, unless the card upgraded
// last is locked too: with 0 and 2 locked and 2 upgraded last, 2 gets the offer. The wait counts
// from the last video watched for a card, and a video must be ready.
void IdleController::OfferFreeCard() {
    Ref<IdleCard> offer;
    for (IdleCard& card : _cardStorage) {
        const bool isPreferred = !offer || card.staticData.index == _lastUpgradedCardIndex;
        if (card.dynamicData.state == IdleCardStates::Locked && isPreferred)
            offer = card;
    }
    const bool isDue = ToSeconds(Now() - _lastOpenByAdsDate) > _gameData->TimeBetweenFreeCards;
    if (offer && isDue && AdvertisementManager::Instance().CurrentAdvertisement().IsVideoReady())
        offer->dynamicData.state = IdleCardStates::ADS;
}

void IdleController::HandlePurchase(Ref<IdleCard> card) {
    if (!card->CanBuy()) {
        PlayFeedback(_gameData->failLevelUpImpact, _gameData->failLevelUpCardSound);
    } else if (card->dynamicData.state == IdleCardStates::ADS) {
        // The level and the new waiting time come only once the video has been watched, and no
        // money is taken.
        ShowVideo(CardPlacement, Bind(this, [this, card] {
                      _lastOpenByAdsDate = Now();
                      CardAddLevel(card);
                  }));
    } else {
        // The price must be read before CardAddLevel, which raises the level; afterwards this
        // would give the price of the following one.
        const int price = EvaluateCard(card->staticData.type).price;
        CardAddLevel(card);
        BuyCard(price);
    }
}

void IdleController::BuyCard(int price) {
    MainMoneyHandler::Instance().RemoveResource(static_cast<float>(price));
}

void IdleController::CardAddLevel(Ref<IdleCard> card) {
    const std::string& type = card->staticData.type;
    PlayFeedback(_gameData->levelUpImpact, _gameData->levelUpCardSound);
    _playerData.IncreaseLevel(type);
    // Checked after the increase, so it is true on reaching level 1: passive income starts to
    // count from that moment.
    if (type == IdleTypes::IdleMoneys && GetIdleLevel(type) == 1)
        _playerData.lastReceivePassiveIncomeTime = Now();
    // Set before UpdateCards, because OfferFreeCard prefers this card.
    _lastUpgradedCardIndex = card->staticData.index;
    OnCardAddLevel.Raise(card);
    UpdateCards();
    SetSaveDataChanged(true);
}

int IdleController::CalculatePassiveIncome(int) const {
    return PassiveIncome;
}

// Shows the popup only once the income card has been bought at least once. The amount is kept in
// _currentIncome, as the player's choice of plain or tripled collection comes later.
void IdleController::CheckIdlePopup() {
    const int level = GetIdleLevel(IdleTypes::IdleMoneys);
    if (level <= 0)
        return;
    _currentIncome = CalculatePassiveIncome(level);
    if (_currentIncome <= 0)
        return;
    _idlePopUp = ScreensManager::Instance()->ShowPopup<IdlePopUp>();
    _idlePopUp->SetPopUp(_currentIncome);
    _idlePopUp->CollectEvent.AddUnique(Bind(this, &IdleController::CollectPlain));
    _idlePopUp->CollectIncreaseEvent.AddUnique(Bind(this, &IdleController::CollectForVideo));
}

void IdleController::CollectPlain() {
    CollectMoneys(1);
}

void IdleController::CollectForVideo() {
    ShowVideo(IncomePlacement, Bind(this, [this] { CollectMoneys(VideoIncomeMultiplier); }));
}

void IdleController::CollectMoneys(int multiplier) {
    _playerData.lastReceivePassiveIncomeTime = Now();
    // The exchange empties _currentIncome as it is read, so a second collection from the same
    // popup adds 0. An income of 9999 gives 29997 after a video.
    CollectIdleMoney(multiplier * std::exchange(_currentIncome, 0));
    SetSaveDataChanged(true);
}

void IdleController::CollectIdleMoney(int money) {
    HideIdlePopup();
    MainMoneyHandler::Instance().AddResource(static_cast<float>(money));
}

void IdleController::HideIdlePopup() {
    // Money can be collected without a popup having been shown, in which case there is nothing to
    // hide.
    if (_idlePopUp)
        ScreensManager::Instance()->HidePopup(_idlePopUp);
}

}  // namespace throng
