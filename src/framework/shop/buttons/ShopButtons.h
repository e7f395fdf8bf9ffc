#pragma once

#include "framework/shop/buttons/ShopButtonBase.h"

namespace throng {

/// A skin's button that can be selected only once the skin is owned, and then puts it on.
class HorizontalShopButton : public ShopButtonBase {
public:
    bool CanSelect() const override;
    void SelectButton(bool isManualSelect) override;
};

/// A skin's button that offers its action only while it is selected.
class VerticalShopButton : public ShopButtonBase {
public:
    void SwitchSelectionState(bool isSelected) override;

protected:
    void UpdateButtonUnlocked(bool isOverride) override;
    void UpdateButtonUsed(bool isOverride) override;

private:
    void ShowActionOrInfo(std::string_view action, std::string_view info);
};

}  // namespace throng
