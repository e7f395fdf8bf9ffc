#pragma once

#include "framework/ui/buttons/ButtonBase.h"

namespace throng {

class SpendSettingsBase;
class SwitchableUiElementBase;
class TextUniversal;

/// A button that shows a price, and whether it can be paid, and pays it when clicked.
class SpendButton : public ButtonBase {
public:
    Event<> OnSuccess;
    /// Comes before the button is refreshed: the moment to change the price.
    Event<> OnPreSuccess;

    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;
    void Click() override;
    virtual void Refresh();

    Ref<SpendSettingsBase> SpendSettings() const { return _spendSettings; }
    void SetSpendSettings(Ref<SpendSettingsBase> spendSettings);

protected:
    void TrySpend(Action<bool> callback);
    virtual void SuccessCallback();

private:
    void FollowPrice(bool shouldFollow);

    Ref<TextUniversal> _spendText;
    Ref<SwitchableUiElementBase> _switchable;
    Ref<SpendSettingsBase> _spendSettings;
    bool _isShowed = false;
};

}  // namespace throng
