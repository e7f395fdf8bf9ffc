/*
 * Registers the two currency configs in the fixture's constructor, so they are in place before a
 * test calls Boot, and gives tests short accessors to the currency handlers.
 */
#pragma once

#include "framework/economy/currencies/Currencies.h"
#include "support/FrameworkTest.h"

namespace throng {

/// Starts the player with 100 coins and 2 keys.
class EconomyTest : public FrameworkTest {
protected:
    EconomyTest() {
        AddConfig("MainMoney", "{type: CurrencyDataConfig, defaultValue: 100}");
        AddConfig("KeysMoney", "{type: CurrencyDataConfig, defaultValue: 2}");
    }

    static MainMoneyHandler& Coins() { return MainMoneyHandler::Instance(); }
    static KeysCurrencyHandler& Keys() { return KeysCurrencyHandler::Instance(); }
};

}  // namespace throng
