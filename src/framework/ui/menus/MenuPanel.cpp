/*
 * Marks one tab of a popup as selected, following presses and the game state. A tab selects itself
 * on Show if the current state equals the one its button switches to. When pressed, it marks
 * itself and raises OnSelected, on which the popup clears the row and marks the sender again. The
 * popup listens from Show to Hide, and clears the row when the state becomes Menu.
 */
#include "framework/ui/menus/MenuPanel.h"

#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/buttons/SwitchableUiImage.h"
#include "framework/ui/state/ChangeGameStateButton.h"

namespace throng {

void MenuPanelButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("selectSwitchableUiImage", _selectSwitchableUiImage);
    fields("changeGameStateButton", _changeGameStateButton);
}

void MenuPanelButton::Initialize(const ShowInfoPtr&) {
    OrOwn(_selectSwitchableUiImage, *this)->Initialize(Bind(this, &MenuPanelButton::Select), [self = Ref(this)] {
        return self->_isSelected;
    });
}

void MenuPanelButton::Show() {
    const GameState ownState = OrOwn(_changeGameStateButton, *this)->SwitchState();
    SwitchSelectionActivity(GameStateManager::Instance()->GetGameState() == ownState);
}

void MenuPanelButton::SwitchSelectionActivity(bool isSelected) {
    _isSelected = isSelected;
    // The getter passed in Initialize reads _isSelected, so the flag has to be set before the
    // refresh.
    OrOwn(_selectSwitchableUiImage, *this)->Refresh();
}

void MenuPanelButton::Select() {
    SwitchSelectionActivity(true);
    OnSelected.Raise(*this);
}

void MenuPanelPopupBase::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("menuPanelButtons", _menuPanelButtons);
}

void MenuPanelPopupBase::Show() {
    // A hiding popup is still active. Without this return, a Show during the hide would subscribe
    // again after Hide has removed the handlers.
    if (IsActive())
        return;
    PopupBase::Show();
    GameStateManager::Instance()->OnGameStateChanged.AddUnique(Bind(this, &MenuPanelPopupBase::OnGameStateChanged));
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        button->OnSelected.AddUnique(Bind(this, &MenuPanelPopupBase::OnButtonSelected));
}

void MenuPanelPopupBase::HideAllPanels() {
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        button->SwitchSelectionActivity(false);
}

void MenuPanelPopupBase::Hide() {
    PopupBase::Hide();
    GameStateManager::Instance()->OnGameStateChanged -= Bind(this, &MenuPanelPopupBase::OnGameStateChanged);
    for (const Ref<MenuPanelButton>& button : _menuPanelButtons)
        button->OnSelected -= Bind(this, &MenuPanelPopupBase::OnButtonSelected);
}

void MenuPanelPopupBase::OnButtonSelected(MenuPanelButton& button) {
    // This clears the sender too, so it has to be marked afterwards.
    HideAllPanels();
    button.SwitchSelectionActivity(true);
}

void MenuPanelPopupBase::OnGameStateChanged(GameState state) {
    if (state == GameState::Menu)
        HideAllPanels();
}

}  // namespace throng
