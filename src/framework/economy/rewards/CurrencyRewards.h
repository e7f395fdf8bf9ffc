#pragma once

#include "engine/base/Math.h"
#include "framework/economy/PriceField.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/economy/rewards/ICurrencyReward.h"
#include "framework/economy/rewards/RewardSO.h"

namespace throng {

/// An amount of the currency that H keeps.
template <class H>
class CurrencyRewardSO : public CustomizableRewardSO<H, float>, public ICurrencyReward {
public:
    void Describe(Fields& fields) override {
        RewardSO::Describe(fields);
        DescribePrice(fields, "amountToAdd", _amountToAdd);
    }

    float Amount() const override { return _amountToAdd; }
    /// Makes the unmultiplied amount that value, through AdditionalAmount.
    void SetAmount(float newValue) { _additionalAmount = newValue - _amountToAdd; }
    float AdditionalAmount() const override { return _additionalAmount; }
    void SetAdditionalAmount(float amount) override { _additionalAmount = amount; }
    float AmountToAdd() const override { return AmountToAddTimes(this->RewardMultiplier()); }
    /// What the reward would pay with that multiplier in place of its own.
    float AmountToAddTimes(float multiplier) const {
        return static_cast<float>(RoundHalfToEven(multiplier * _amountToAdd + _additionalAmount));
    }

    ICurrencyHandler& GetCurrencyHandler() const override { return this->Handler(); }
    float DataForAdd() const override { return AmountToAdd(); }
    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0; }
    std::string RewardType() const override = 0;
    std::string GetText() const override { return fmt::to_string(AmountToAdd()); }

private:
    float _amountToAdd = 0;
    float _additionalAmount = 0;
};

/// Coins.
class MainCurrencyRewardSO : public CurrencyRewardSO<MainMoneyHandler> {
public:
    std::string RewardType() const override { return RewardTypes::CurrencyMain; }
    /// The amount as authored, with no multiplier.
    std::string ToString() const { return fmt::to_string(Amount()); }
};

/// Keys.
class KeysCurrencyReward : public CurrencyRewardSO<KeysCurrencyHandler> {
public:
    std::string RewardType() const override { return RewardTypes::Key; }
};

}  // namespace throng
