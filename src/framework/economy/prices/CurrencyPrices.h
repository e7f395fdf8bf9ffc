#pragma once

#include "framework/economy/prices/SpendSettingsBase.h"

namespace throng {

/// A price in coins.
class SpendMainValueSettingsBase : public SpendSettingsBase {
protected:
    ISpendImplementation& DefaultImplementation() override;
};

/// A price in coins that rises by a step for each unit of SpendOffsetMultiplier.
class IncreasedSpendMainValueSettings : public SpendMainValueSettingsBase {
public:
    void Describe(Fields& fields) override;
    float SpendValue() const override;

private:
    int _mainCurrencyValue = 0;
    int _increaseDeltaValue = 0;
};

/// A price in keys.
class KeysCurrencySpendSettings : public SpendSettingsBase {
protected:
    ISpendImplementation& DefaultImplementation() override;
};

}  // namespace throng
