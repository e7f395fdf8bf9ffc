/*
 * Two variants of a skin's button that differ in what selection does. One puts the skin on as it
 * is selected, unless the skin is locked; the other ties its action button and its text to being
 * selected.
 */
#include "framework/shop/buttons/ShopButtons.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"
#include "framework/skins/ISkinReward.h"

namespace throng {

bool HorizontalShopButton::CanSelect() const {
    return Skin()->CurrentSkinState() != SkinState::Locked;
}

void HorizontalShopButton::SelectButton(bool isManualSelect) {
    // Checked here as well, since a caller may select without asking first: a locked skin is then
    // not used, though the base still runs.
    if (CanSelect())
        Skin()->Use();
    ShopButtonBase::SelectButton(isManualSelect);
}

void VerticalShopButton::SwitchSelectionState(bool isSelected) {
    ShopButtonBase::SwitchSelectionState(isSelected);
    ActionButton()->Object().SetActive(isSelected);
}

void VerticalShopButton::UpdateButtonUnlocked(bool /*isOverride*/) {
    const Ref<TextsSettings> texts = GameContainer::Instance()->GetTextsSettings();
    ShowActionOrInfo(texts->Use, texts->Unlocked);
}

void VerticalShopButton::UpdateButtonUsed(bool /*isOverride*/) {
    const Ref<TextsSettings> texts = GameContainer::Instance()->GetTextsSettings();
    ShowActionOrInfo(texts->Play, texts->Used);
}

// An unlocked skin reads Use while selected and Unlocked otherwise; the skin in use reads Play or
// Used.
void VerticalShopButton::ShowActionOrInfo(std::string_view action, std::string_view info) {
    if (IsActive())
        SetTextPanel(TextPanelTypes::Action, action);
    else
        SetTextPanel(TextPanelTypes::Info, info);
}

}  // namespace throng
