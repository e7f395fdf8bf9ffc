/*
 * Ties coin prices to MainMoneyHandler and key prices to KeysCurrencyHandler, and works out the
 * price that rises in steps.
 */
#include "framework/economy/prices/CurrencyPrices.h"

#include "framework/economy/PriceField.h"
#include "framework/economy/currencies/Currencies.h"

namespace throng {

ISpendImplementation& SpendMainValueSettingsBase::DefaultImplementation() {
    return MainMoneyHandler::Instance();
}

void IncreasedSpendMainValueSettings::Describe(Fields& fields) {
    SpendMainValueSettingsBase::Describe(fields);
    DescribePrice(fields, "mainCurrencyValue", _mainCurrencyValue);
    DescribePrice(fields, "increaseDeltaValue", _increaseDeltaValue);
}

// A base of 100, a step of 50 and a multiplier of 2 give 200. The multiplier starts at 1, so one
// step is included by default.
float IncreasedSpendMainValueSettings::SpendValue() const {
    return static_cast<float>(_mainCurrencyValue) + static_cast<float>(_increaseDeltaValue) * SpendOffsetMultiplier();
}

ISpendImplementation& KeysCurrencySpendSettings::DefaultImplementation() {
    return KeysCurrencyHandler::Instance();
}

}  // namespace throng
