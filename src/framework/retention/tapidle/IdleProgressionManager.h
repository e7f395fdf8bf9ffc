#pragma once

#include "engine/base/DateTime.h"
#include "framework/retention/tapidle/IdleProgressionUiModel.h"
#include "framework/save/DataSaverSingleton.h"

#include <map>

namespace throng::Idle {

/// Keeps the levels of a tapping game's upgrades, and sells the next ones for their price or for a video.
class IdleProgressionManager : public DataSaverSingleton<IdleProgressionManager>, public IIdleProgressionManager {
public:
    /// The real level counts every purchase; a reset moves only the offset.
    struct ProgressionSaveInfo {
        int LevelOffset = 0;
        int RealLevel = 0;

        void Describe(Fields& fields);
        int Level() const { return ToInt(static_cast<double>(RealLevel) - LevelOffset); }
    };
    using SaveInfos = std::map<IdleProgressionType, ProgressionSaveInfo>;

    /// With the upgrade's new value.
    Event<IdleProgressionType, float> OnUpgradeEvent;

    void Initialize() override;

    IdleProgressionUiModels& Models() override { return _progressionModels; }
    const SaveInfos& ProgressionInfos() const { return _progressionInfos; }
    /// Null if there is no upgrade of that type.
    Ref<IdleProgressionConfigInfoBase> ConfigInfo(IdleProgressionType type) const { return _config->InfoConfig(type); }
    /// The type must be configured.
    float GetProgressValue(IdleProgressionType type) const;
    float PriceMultiplier() const { return _priceMultiplier; }
    void SetPriceMultiplier(float multiplier);

    bool CanSpendMoneyToAnyCard() const { return _canSpendMoneyToAnyCard; }
    /// For its price or for a video.
    bool CanUpgradeAnyCard() const { return _canUpgradeAnyCard; }
    bool CanBuy(const IdleProgressionConfigInfoBase& upgrade, float price) const;
    bool IsEnoughMoneyToUnlock(std::string_view currencyType, float price) const;

    void Refresh() override;
    /// Offers locked upgrades for a video, until the next refresh.
    void AdDistribution(IdleProgressionAdDistributionType type);
    void IncreaseLevel(IdleProgressionType type);
    /// Takes every upgrade back to its reset level, and raises all prices.
    void ResetLevels();

    bool ShouldSaveOnlyDataChange() const override { return true; }
    void SaveData() override;
    void LoadData() override;

private:
    void BuildModels();
    void RefreshModel(IdleProgressionUiModel& model, const IdleProgressionConfigInfoBase& upgrade);
    bool IsFreeOfferDue() const;
    std::string PriceTextOf(const IdleProgressionUiModel& model) const;
    /// However often it is called in a frame, refreshes once now and once at the frame's end.
    void RefreshThroughGate();
    void HandlePurchase(IdleProgressionUiModel& model);
    void CompletePurchase(const IdleProgressionUiModel& model);

    Ref<IdleProgressionConfig> _config;
    bool _canRefresh = true;
    std::size_t _lastUpgradedCardIndex = 0;
    IdleProgressionUiModels _progressionModels;  ///< In the order of the configuration.
    SaveInfos _progressionInfos;
    float _priceMultiplier = 1;
    DateTime _lastOpenByAdsDate;
    bool _canSpendMoneyToAnyCard = false;
    bool _canUpgradeAnyCard = false;
};

}  // namespace throng::Idle
