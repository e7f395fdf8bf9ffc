#pragma once

#include "engine/scene/Asset.h"
#include "framework/economy/prices/ISpendImplementation.h"

namespace throng {

/// A price: an amount, and the way in which it is paid.
class SpendSettingsBase : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual std::string GetText() const;
    virtual float SpendValue() const { return _spendValue; }
    virtual void SetSpendValue(float value) { _spendValue = value; }
    /// How many steps a rising price has risen.
    float SpendOffsetMultiplier() const { return _spendOffsetMultiplier; }
    void SetSpendOffsetMultiplier(float multiplier) { _spendOffsetMultiplier = multiplier; }

    ISpendImplementation& Implementation();
    bool CanSpend() { return CanSpendValue(SpendValue()); }
    bool CanSpendValue(float value) { return Implementation().CanSpendValue(value); }

    void TrySpend(Action<bool> callback) { TrySpendValue(std::move(callback), SpendValue()); }
    /// The callback may run in a later frame. After a failure the player is told, by FailSpend.
    virtual void TrySpendValue(Action<bool> callback, float value);

protected:
    /// Asked once, on first use.
    virtual ISpendImplementation& DefaultImplementation() = 0;
    virtual void FailSpend();

private:
    Ref<ISpendImplementation> _implementation;
    float _spendValue = 0;
    float _spendOffsetMultiplier = 1;
};

}  // namespace throng
