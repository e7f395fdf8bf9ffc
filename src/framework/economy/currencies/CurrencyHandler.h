/*
 * Keeps one currency's balance in memory, lets rewards and purchases change it, and loads and
 * saves it through CurrenciesFile. Adding, removing, setting and spending all end in
 * ChangeBalance, which marks the data as changed and then tells the listeners. A flag can silence
 * those events while a reward is paid.
 */
#pragma once

#include "engine/base/ScopeExit.h"
#include "framework/economy/ResourceHandler.h"
#include "framework/economy/currencies/CurrenciesFile.h"
#include "framework/economy/currencies/CurrencyDataConfig.h"
#include "framework/economy/currencies/ICurrencyHandler.h"
#include "framework/economy/prices/ISpendImplementation.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/startup/GameManager.h"

namespace throng {

/// One saved balance. T is the concrete currency, which names its save key and its configuration.
template <class T>
class CurrencyHandler : public ResourceHandler<T, float>, public ISpendImplementation, public ICurrencyHandler {
public:
    void Initialize() override {
        // Looked up before the base class starts, because LoadData takes the default balance from
        // it.
        _currencyData = GameManager::Instance()->GetConfig<CurrencyDataConfig>(DataConfigKey());
        ResourceHandler<T, float>::Initialize();
    }

    virtual std::string_view SaveKey() const = 0;
    virtual std::string_view DataConfigKey() const = 0;

    float Balance() const override { return _balance; }
    /// May be null.
    Ref<CurrencyDataConfig> CurrencyData() const { return _currencyData; }

    void AddResource(float addValue) override { ChangeBalance(addValue); }
    /// Unguarded: the balance may go below zero.
    void RemoveResource(float removeValue) override { ChangeBalance(-removeValue); }
    // Goes through ChangeBalance as a difference, so an override sees it too: from 50, setting 30
    // is a change of -20.
    void SetResource(float value) { ChangeBalance(value - _balance); }

    // From 50, a change of 20 raises UpdateBalance with 70 as new and 50 as old.
    virtual void ChangeBalance(float additionalValue) {
        const float oldBalance = _balance;
        this->SetSaveDataChanged(true);
        _balance += additionalValue;
        Notify(oldBalance);
    }

    bool IsEnoughCurrency(float needAmount) const { return needAmount <= _balance; }
    bool CanSpendValue(float value) const override { return IsEnoughCurrency(value); }
    bool IsSpendInstant() const override { return true; }

    bool TrySpend(float amount) {
        // The exact sum is enough: 50 can be spent from 50, leaving 0.
        if (!IsEnoughCurrency(amount))
            return false;
        RemoveResource(amount);
        return true;
    }

    /// Takes nothing when there is nobody to tell.
    void TrySpendValue(Action<bool> callback, float value) override {
        if (callback)
            callback(TrySpend(value));
    }

    /// Pays the reward without raising an event, so that a panel can show it later, on RefreshBalance.
    void CollectWithoutUpdateBalance(Ref<RewardSO> reward) {
        _canRefreshBalance = false;
        // Restores the events however the scope is left. Only this currency is silenced, and its
        // balance still changes at once.
        const ScopeExit restore([this] { _canRefreshBalance = true; });
        reward->Collect();
    }

    // Raises both events with the old balance equal to the new one, so listeners see no
    // difference.
    void RefreshBalance() { Notify(_balance); }

    bool ShouldSaveOnlyDataChange() const override { return true; }
    void SaveData() override { CurrenciesFile::SaveBalance(SaveKey(), _balance); }
    void LoadData() override {
        _balance = CurrenciesFile::LoadBalance(SaveKey(), _currencyData ? _currencyData->DefaultValue : 0);
    }

private:
    void Notify(float oldBalance) {
        if (!_canRefreshBalance)
            return;
        UpdateBalance.Raise({_balance, oldBalance});
        OnSpendImplRefresh.Raise();
    }

    Ref<CurrencyDataConfig> _currencyData;
    float _balance = 0;
    bool _canRefreshBalance = true;
};

}  // namespace throng
