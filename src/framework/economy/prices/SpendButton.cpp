/*
 * Shows a price and whether it can be paid, and starts the payment on a click. Between Show and
 * Hide it listens to the price's payment method, so a change in what can be paid refreshes it. The
 * result of a click may come in a later frame, and success then goes through SuccessCallback.
 */
#include "framework/economy/prices/SpendButton.h"

#include "framework/economy/prices/SpendSettingsBase.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void SpendButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("spendText", _spendText);
    fields("switchable", _switchable);
    fields("spendSettings", _spendSettings);
}

void SpendButton::Show() {
    ButtonBase::Show();
    Refresh();
    FollowPrice(true);
    _isShowed = true;
}

void SpendButton::Hide() {
    ButtonBase::Hide();
    FollowPrice(false);
    _isShowed = false;
}

void SpendButton::SetSpendSettings(Ref<SpendSettingsBase> spendSettings) {
    // FollowPrice acts on the current price, so the old one must be let go before the swap. A
    // hidden button just stores the price, and the next Show follows and draws it.
    if (_isShowed)
        FollowPrice(false);
    _spendSettings = spendSettings;
    if (_isShowed) {
        FollowPrice(true);
        Refresh();
    }
}

void SpendButton::FollowPrice(bool shouldFollow) {
    if (!_spendSettings)
        return;
    Event<>& onRefresh = _spendSettings->Implementation().OnSpendImplRefresh;
    if (shouldFollow)
        onRefresh.AddUnique(Bind(this, &SpendButton::Refresh));
    else
        onRefresh -= Bind(this, &SpendButton::Refresh);
}

void SpendButton::Click() {
    ButtonBase::Click();
    TrySpend(Bind(this, [this](bool isPaid) {
        if (isPaid)
            SuccessCallback();
    }));
}

void SpendButton::TrySpend(Action<bool> callback) {
    _spendSettings->TrySpend(std::move(callback));
}

void SpendButton::Refresh() {
    if (!_spendSettings)
        return;
    if (_spendText)
        _spendText->SetText(_spendSettings->GetText());
    if (_switchable)
        _switchable->SwitchActivity(_spendSettings->CanSpend());
}

void SpendButton::SuccessCallback() {
    OnPreSuccess.Raise();
    Refresh();
    OnSuccess.Raise();
}

}  // namespace throng
