#pragma once

#include "framework/levels/state/GameStateManager.h"
#include "framework/ui/screens/PopupBase.h"

#include <vector>

namespace throng {

class ChangeGameStateButton;
class SwitchableUiImage;

/// A tab that switches the game state and shows whether it is the selected one.
class MenuPanelButton : public Component, public IScreenComponent {
public:
    Event<MenuPanelButton&> OnSelected;

    void Describe(Fields& fields) override;

    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void SwitchSelectionActivity(bool isSelected);

private:
    void Select();

    Ref<SwitchableUiImage> _selectSwitchableUiImage;
    Ref<ChangeGameStateButton> _changeGameStateButton;
    bool _isSelected = false;
};

/// A popup with a row of tabs, at most one of which is selected, and none in the menu.
class MenuPanelPopupBase : public PopupBase {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void HideAllPanels();

protected:
    void Hide() override;

private:
    void OnButtonSelected(MenuPanelButton& button);
    void OnGameStateChanged(GameState state);

    std::vector<Ref<MenuPanelButton>> _menuPanelButtons;
};

}  // namespace throng
