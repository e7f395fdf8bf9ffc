/*
 * Defines the concrete currencies, each adding just two keys to the shared balance logic. The save
 * key picks the entry in the common balance file and the other key picks the configuration, so two
 * currencies must not share a save key.
 */
#pragma once

#include "framework/economy/currencies/CurrencyHandler.h"

namespace throng {

/// The player's coins.
class MainMoneyHandler : public CurrencyHandler<MainMoneyHandler> {
public:
    std::string_view SaveKey() const override { return "CURRENCY_MAIN"; }
    std::string_view DataConfigKey() const override { return "Main"; }
};

/// The premium currency.
class PremiumMoneyHandler : public CurrencyHandler<PremiumMoneyHandler> {
public:
    std::string_view SaveKey() const override { return "CURRENCY_PREMIUM"; }
    std::string_view DataConfigKey() const override { return "Premium"; }
};

/// The keys that open the chest room.
class KeysCurrencyHandler : public CurrencyHandler<KeysCurrencyHandler> {
public:
    std::string_view SaveKey() const override { return "keys_currency"; }
    std::string_view DataConfigKey() const override { return "Keys"; }
};

}  // namespace throng
