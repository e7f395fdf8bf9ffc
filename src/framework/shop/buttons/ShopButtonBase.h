#pragma once

#include "engine/base/Event.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/device/links/SocialConfig.h"
#include "framework/device/settings/TweenInfo.h"
#include "framework/shop/buttons/ShopButtonInfoPanelBase.h"
#include "framework/skins/SkinValue.h"

#include <vector>

namespace throng {

class AudioSystemUnit;
class Button;
class CanvasGroup;
class IScreenComponent;
class ISkinReward;
class Image;
class ShopButtonStateSwitcher;
class SwitchableUiElementBase;
class SwitchableUiImageElement;

/// One skin in a shop: a picture that selects it, and an action that unlocks it, uses it or leaves the shop.
class ShopButtonBase : public Component {
public:
    /// Real seconds from opening a social page to getting its skin.
    static constexpr float GetSocialSkinRewardDelay = 1;

    /// The action was pressed on the skin in use.
    Event<> OnPlayButtonClicked;
    Event<ShopButtonBase&> OnButtonSelected;
    /// Asks the page to put the skin on, with that haptic and sound.
    Event<ShopButtonBase&, HapticType, Ref<AudioSystemUnit>> OnUseSkin;
    /// The balance has changed; raised only for a skin that was for sale for coins when the button got it.
    Event<> OnGetTypeElementRefresh;

    void Describe(Fields& fields) override;

    /// May be called again, with another skin.
    virtual void Initialize(Ref<ISkinReward> skin);
    void Show();
    void Hide();

    /// Reads the skin's state again, and is selected exactly if the skin is in use.
    void RefreshButton();
    virtual void SwitchSelectionState(bool isSelected);
    virtual void SelectButton(bool isManualSelect);
    /// The flash of a random unlock's search.
    void PlayFindAnimation();

    virtual bool CanSelect() const { return true; }
    /// Whether the player has the coins to buy the skin.
    bool CanNotify() const;
    Ref<ISkinReward> Skin() const { return _skin; }
    /// Whether it is selected.
    bool IsActive() const { return _isActive; }
    /// As of the last RefreshButton.
    SkinState CurrentState() const { return _currentState; }

protected:
    virtual void UpdateButton();
    virtual void MakeActionWithButton();
    virtual void UpdateButtonLocked();
    // With `isOverride`, the caller writes the info panel itself.
    virtual void UpdateButtonUnlocked(bool isOverride);
    virtual void UpdateButtonUsed(bool isOverride);

    void SetTextPanel(TextPanelTypes type, std::string_view text = {});
    Ref<Button> ActionButton() const { return _actionButton; }

private:
    bool IsLockedBehind(SkinGetType way) const;
    void OnSelectButtonClicked();
    void OnBalanceChanged() { OnGetTypeElementRefresh.Raise(); }
    void AskToUseSkin() { OnUseSkin.Raise(*this, _openImpact, _openSound); }
    void TryUnlock();
    void BuyForCoins(int price);
    void WatchVideo();
    void OnVideoEnded(bool isRewarded);
    void TryGetSocialSkinReward(SocialUrlType urlType, const char* unlockType);
    static bool TryGetUrlSkin(SocialUrlType urlType);

    Ref<SceneObject> _rootTransform;  ///< Moved by the selection offset.
    Ref<Image> _skinImage;
    Ref<SwitchableUiElementBase> _switchableUiBackground;  ///< On while selected.
    Ref<ShopButtonStateSwitcher> _stateSwitcher;           ///< Optional.
    Ref<Button> _selectButton;
    Ref<Button> _actionButton;
    Ref<ShopButtonInfoPanelBase> _infoPanel;
    TweenInfo _findAnimationInfo;
    Ref<CanvasGroup> _findCanvasGroup;
    Ref<SwitchableUiImageElement> _skinImageActivitySwitcher;  ///< Off while the skin is locked.
    Vector3 _selectionOffset{};
    GameObjectsSwitcher _selectionSwither;
    GameObjectsSwitcher _unlockedSwitcher;
    GameObjectsSwitcher _progressHintSwitcher;  ///< On while the skin waits to be won on the progress bar.
    HapticType _selectImpact = HapticType::MediumImpact;
    Ref<AudioSystemUnit> _selectSound;
    HapticType _openImpact = HapticType::None;
    Ref<AudioSystemUnit> _openSound;

    Ref<ISkinReward> _skin;
    bool _isActive = false;
    SkinState _currentState = SkinState::Locked;
    Tween _findTween;
    /// The button is made after its screen has collected its parts, so it drives its own.
    std::vector<Ref<IScreenComponent>> _screenComponents;
};

}  // namespace throng
