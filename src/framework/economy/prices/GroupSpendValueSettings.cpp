/*
 * Joins several prices into one payment. The constructor fixes the order of payment, and PayFrom
 * then walks it, each payment's callback starting the next, until none is left or one fails. Each
 * price is charged the full value, not a share of it.
 */
#include "framework/economy/prices/GroupSpendValueSettings.h"

#include <algorithm>

namespace throng {

namespace {

bool IsInstant(const Ref<SpendSettingsBase>& price) {
    return price->Implementation().IsSpendInstant();
}

bool CanAllSpend(std::span<const Ref<SpendSettingsBase>> prices, float value) {
    return std::ranges::all_of(prices, [value](const auto& price) { return price->CanSpendValue(value); });
}

}  // namespace

GroupSpendImplementation::GroupSpendImplementation(std::vector<Ref<SpendSettingsBase>> settings)
    : _settings(std::move(settings)) {
    // Two passes keep the listed order within each kind: coins, video, keys becomes video, coins,
    // keys if only the video takes time.
    std::ranges::remove_copy_if(_settings, std::back_inserter(_paymentOrder), IsInstant);
    std::ranges::copy_if(_settings, std::back_inserter(_paymentOrder), IsInstant);
    for (const Ref<SpendSettingsBase>& price : _settings)
        price->Implementation().OnSpendImplRefresh += Bind(this, [this] { OnSpendImplRefresh.Raise(); });
}

bool GroupSpendImplementation::CanSpendValue(float value) const {
    return CanAllSpend(_settings, value);
}

bool GroupSpendImplementation::IsSpendInstant() const {
    return std::ranges::all_of(_settings, IsInstant);
}

void GroupSpendImplementation::TrySpendValue(Action<bool> callback, float value) {
    PayFrom(0, std::move(callback), value);
}

void GroupSpendImplementation::PayFrom(std::size_t index, Action<bool> callback, float value) {
    // Asked before each payment, as the balances may have changed during a video.
    const auto unpaid = std::span(_paymentOrder).subspan(index);
    // Running out of prices means success, so an empty group reports true at once. Prices already
    // paid are left out of the check, as their balances have dropped.
    if (unpaid.empty() || !CanAllSpend(unpaid, value)) {
        callback(unpaid.empty());
        return;
    }
    const auto goOn = [this, index, callback, value](bool isPaid) {
        if (isPaid)
            PayFrom(index + 1, callback, value);
        else
            callback(false);
    };
    unpaid.front()->TrySpendValue(Bind(this, goOn), value);
}

void GroupSpendValueSettings::Describe(Fields& fields) {
    SpendSettingsBase::Describe(fields);
    fields("spends", _spends);
}

ISpendImplementation& GroupSpendValueSettings::DefaultImplementation() {
    // Held as a member because the base keeps using the returned implementation after this call.
    _group = std::make_unique<GroupSpendImplementation>(_spends);
    return *_group;
}

}  // namespace throng
