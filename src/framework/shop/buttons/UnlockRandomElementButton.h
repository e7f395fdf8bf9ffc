#pragma once

#include "engine/base/Event.h"
#include "framework/ui/buttons/ButtonBase.h"

#include <string>

namespace throng {

class SpendSettingsBase;
class SwitchableUiElementBase;
class TextUniversal;

/// Sells a random one of its page's locked skins, at a price that may rise with each sale.
class UnlockRandomElementButton : public ButtonBase {
public:
    /// The price has been paid. Gives the unlock type.
    Event<const std::string&> OnClicked;
    /// What can be paid may have changed.
    Event<> OnSpendSettingsRefresh;
    /// Names the saved count of sales. The page sets it before Create.
    std::string SectionKey;

    void Describe(Fields& fields) override;

    /// After its page, wherever the two lie in the screen.
    float Order() const override { return 1; }
    void Create() override;
    void Click() override;
    void Refresh(int lockedButtonsCount);
    bool CanNotify() const;

private:
    SpendSettingsBase& Price() const;
    std::string SaveKey() const { return SectionKey + "_opened_by_button_count"; }
    void OnSpendEnded(bool isPaid);

    Ref<TextUniversal> _unlockRandomText;
    Ref<SwitchableUiElementBase> _switchable;  ///< On while a skin is locked and the price can be paid.
    Ref<SpendSettingsBase> _spendSettings;
    bool _shouldNotify = false;  ///< Whether it may light the shop's badge.

    int _openedByButtonCount = 0;
    bool _hasLockedSkins = false;
};

}  // namespace throng
