/*
 * Sends a payment to the price's implementation, which is fetched on first use and then kept.
 */
#include "framework/economy/prices/SpendSettingsBase.h"

#include "framework/economy/PriceField.h"
#include "framework/ui/toasts/ToastManager.h"

namespace throng {

void SpendSettingsBase::Describe(Fields& fields) {
    DescribePrice(fields, "spendValue", _spendValue);
}

std::string SpendSettingsBase::GetText() const {
    // Uses the virtual SpendValue, so a derived price shows its computed amount.
    return fmt::to_string(SpendValue());
}

ISpendImplementation& SpendSettingsBase::Implementation() {
    if (!_implementation)
        _implementation = DefaultImplementation();
    return *_implementation;
}

void SpendSettingsBase::TrySpendValue(Action<bool> callback, float value) {
    const auto report = [this, callback = std::move(callback)](bool isPaid) {
        // The caller hears the result before the player is told of a failure.
        callback(isPaid);
        if (!isPaid)
            FailSpend();
    };
    Implementation().TrySpendValue(Bind(this, report), value);
}

void SpendSettingsBase::FailSpend() {
    ToastManager::Instance().ShowNoMainCurrency();
}

}  // namespace throng
