#pragma once

#include "framework/idle/IdleCard.h"
#include "framework/idle/IdleConfig.h"
#include "framework/idle/IdlePlayerData.h"
#include "framework/save/DataSaverSingleton.h"

namespace throng {

class IdlePopUp;

/// Keeps the upgrade cards, sells their levels, and pays the passive income.
class IdleController : public DataSaverSingleton<IdleController> {
public:
    Event<Ref<IdleCard>> OnCardAddLevel;
    Event<const std::vector<Ref<IdleCard>>&> UpdateCardsEvent;

    void Initialize() override;

    Ref<IdleConfig> GameData() const { return _gameData; }
    /// By position index.
    const std::vector<Ref<IdleCard>>& IdleCards() const { return _idleCards; }
    /// Both throw for a type that has no card.
    int GetIdleLevel(std::string_view type) const;
    IdleLevelInfo GetIdleInfo(std::string_view type) const;

    bool CanSpendMoneyToAnyCard() const { return _canSpendMoneyToAnyCard; }
    void SetCanSpendMoneyToAnyCard(bool canSpend) { _canSpendMoneyToAnyCard = canSpend; }
    /// Always true: a card may be bought on credit.
    bool IsEnoughMoneyToUnlock(const IdleCardConfig& config, int level) const;
    void BuyCard(int price);
    virtual void CardAddLevel(Ref<IdleCard> card);
    virtual void UpdateCards();

    /// The same at every level.
    int CalculatePassiveIncome(int level) const;
    /// Offers the income in its popup, if there is any.
    virtual void CheckIdlePopup();
    virtual void CollectIdleMoney(int money);
    virtual void HideIdlePopup();

    bool ShouldSaveOnlyDataChange() const override { return true; }
    void SaveData() override { _playerData.SaveData(); }
    void LoadData() override { _playerData.LoadData(); }

private:
    void BuildCards();
    IdleCardDynamicData EvaluateCard(std::string_view type) const;
    void OfferFreeCard();
    void HandlePurchase(Ref<IdleCard> card);
    void CollectPlain();
    void CollectForVideo();
    void CollectMoneys(int multiplier);

    std::vector<IdleCard> _cardStorage;
    std::vector<Ref<IdleCard>> _idleCards;
    Ref<IdleConfig> _gameData;
    IdlePlayerData _playerData;
    Ref<IdlePopUp> _idlePopUp;
    int _lastUpgradedCardIndex = 0;
    int _currentIncome = 0;
    DateTime _lastOpenByAdsDate;
    bool _canSpendMoneyToAnyCard = false;
};

}  // namespace throng
