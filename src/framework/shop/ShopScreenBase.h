#pragma once

#include "framework/shop/OncePerFrame.h"
#include "framework/ui/screens/ScreenBase.h"
#include "framework/ui/state/SkinNotifications.h"

#include <vector>

namespace throng {

class Button;
class LayoutGroup;
class ShopButtonBase;
class ShopSectionBase;

/// A show info that also implements this chooses the page that a shop opens on.
class IShopScreenShowInfo {
public:
    virtual ~IShopScreenShowInfo() = default;

    virtual int OpenSectionIndex() const = 0;
};

/// A shop of one or more pages of skins. It reopens on the page that it was left on.
class ShopScreenBase : public ScreenBase, public INotifyingShopScreen {
public:
    Event<ShopSectionBase&> OnSectionChanged;
    /// A skin was unlocked or put on through a page.
    Event<> OnFinishUnlockItem;
    Event<ShopButtonBase&> OnSectionButtonSelected;
    Event<ShopButtonBase&> OnSectionButtonUseSkin;

    void Describe(Fields& fields) override;

    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    /// Past the last page comes the first, and before the first the last.
    void SelectSection(int index);
    /// Null until the first show.
    Ref<ShopSectionBase> CurrentSection() const { return _currentSection; }
    bool CanNotify() const override;

protected:
    void Hide() override;

    virtual int StartSectionIndex() const { return _openSectionIndex; }
    /// Called by the close button and by "Play". The game's shops are left by a change of the game state instead.
    virtual void CloseShop() {}
    virtual void ShopSectionOnOnSectionSelectedEvent(ShopSectionBase& section);
    virtual void SectionOnOnItemFinishUnlock() { OnFinishUnlockItem.Raise(); }
    virtual void SectionOnOnSectionButtonSelected(ShopButtonBase& button) { OnSectionButtonSelected.Raise(button); }

private:
    int LastSectionIndex() const { return static_cast<int>(_sections.size()) - 1; }
    void SwitchSectionRight() { SelectSection(_currentSectionIndex + 1); }
    void SwitchSectionLeft() { SelectSection(_currentSectionIndex - 1); }
    void SwitchSectionsOff();
    void DisableLayouts();
    void SectionOnOnSectionButtonUseSkin(ShopButtonBase& button) { OnSectionButtonUseSkin.Raise(button); }
    void SectionOnOnSectionRefresh();

    std::vector<Ref<ShopSectionBase>> _sections;
    int _startSectionIndex = 0;
    Ref<Button> _switchSectionRight;  ///< Optional, as is the left one.
    Ref<Button> _switchSectionLeft;
    Ref<Button> _closeButton;
    std::vector<Ref<LayoutGroup>> _disabledLayouts;  ///< They place their children once, when the screen is made.

    Ref<ShopSectionBase> _currentSection;
    int _currentSectionIndex = 0;
    int _openSectionIndex = -1;
    OncePerFrame _refreshGate;
};

}  // namespace throng
