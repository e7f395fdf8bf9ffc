#pragma once

#include "engine/device/Haptics.h"
#include "framework/shop/OncePerFrame.h"
#include "framework/shop/sections/ShopSectionBase.h"
#include "framework/shop/sections/ShopSubsectionBase.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <vector>

namespace throng {

class AudioSystemUnit;
class ResourceDeepLinkImplementation;
class ScrollContentController;
class SelectShopSectionButton;
class UnlockRandomElementButton;

/// A page that makes a button for each of its skins, and keeps them and the buttons below them up to date.
class ShopSection : public ShopSectionBase, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Create() override;
    void Show() override;
    void Hide() override;

    std::string FirstSubsectionName() const override;
    std::string FirstSkinType() const override;
    bool CanNotify() const override;
    void SwitchSectionActivity(bool isActive) override;

    /// Puts the button's skin on and selects it: how every unlock and use through the page ends.
    void SelectButton(ShopButtonBase& button, HapticType impact, Ref<AudioSystemUnit> sound,
                      const std::string& unlockType, bool shouldCollect);
    void CollectButton(ShopButtonBase& button, const std::string& unlockType);
    void RefreshSection();
    void RefreshButtonsUsedSkinReward();
    void RefreshSectionElements();
    void RefreshBottomButtonsRootActive();
    void HideSelectedButtons();

    const std::vector<Ref<ShopButtonBase>>& CreatedButtons() const { return _createdButtons; }

protected:
    /// Selects a skin that has been collected already, with the feedback of a random unlock.
    void FinishUnlock(ShopButtonBase& button, const std::string& unlockType);

private:
    void CreateSubsection(const ShopSubsectionBaseInfo& info);
    void OfferDeepLinkSkin();
    void ScrollToUsedSkin();
    void RefreshAttentionMarker();
    void OnButtonSelected(ShopButtonBase& button);
    void OnUseSkin(ShopButtonBase& button, HapticType impact, Ref<AudioSystemUnit> sound);
    void OnSectionElementRefresh();

    std::vector<ShopSubsectionBaseInfo> _shopSubsections;
    Ref<ShopButtonBase> _buttonTemplate;
    Ref<ShopSubsectionBase> _subsectionTemplate;
    Ref<SceneObject> _rootSectionObject;  ///< Active while this is the current page.
    Ref<SceneObject> _subsectionsRoot;
    HapticType _finishUnlockImpact = HapticType::MediumImpact;
    Ref<AudioSystemUnit> _finishUnlockSound;
    std::vector<Ref<UnlockRandomElementButton>> _unlockRandomButtons;
    bool _disableButtonsAtSkinsUnlocked = false;

    // Each of these may be left out.
    Ref<SelectShopSectionButton> _selectSectionButton;
    Ref<ResourceDeepLinkImplementation> _defaultDeepLinkSkin;  ///< Once collected, it takes the first button.
    Ref<SceneObject> _bottomButtonsRoot;
    Ref<CustomContentSizeFitter> _customContentSizeFitter;
    Ref<ScrollContentController> _scrollContentController;

    std::vector<Ref<ShopButtonBase>> _createdButtons;
    std::vector<Ref<ShopSubsectionBase>> _subsections;
    OncePerFrame _refreshGate;
};

/// A page that has no random unlock.
class VerticalShopSection : public ShopSection {};

}  // namespace throng
