/*
 * Shows one skin in the shop and carries out what a press on it means. Initialize ties the button
 * to a skin and must come before the other calls, as nearly all of them read it. The skin's own
 * state drives everything: UpdateButton draws it, and MakeActionWithButton plays, offers to use or
 * tries to unlock. Unlocking spends coins, shows a video or opens a social page, then collects the
 * skin and asks whether to use it.
 */
#include "framework/shop/buttons/ShopButtonBase.h"

#include "engine/base/Text.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiTweens.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/render/Texture.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/core/time/DelayManager.h"
#include "framework/device/Feedback.h"
#include "framework/device/links/SocialManager.h"
#include "framework/device/session/NetworkManager.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"
#include "framework/shop/buttons/ShopButtonStateSwitcher.h"
#include "framework/skins/ISkinReward.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "framework/ui/switchables/GraphicSwitchables.h"
#include "framework/ui/toasts/ToastManager.h"

namespace throng {

namespace UnlockTypes = AnalyticsKeys::Skins::UnlockSkinTypes;

void ShopButtonBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rootTransform", _rootTransform);
    fields("skinImage", _skinImage);
    fields("switchableUiBackground", _switchableUiBackground);
    fields("stateSwitcher", _stateSwitcher);
    fields("selectButton", _selectButton);
    fields("actionButton", _actionButton);
    fields("infoPanel", _infoPanel);
    fields("findAnimationInfo", _findAnimationInfo);
    fields("findCanvasGroup", _findCanvasGroup);
    fields("skinImageActivitySwitcher", _skinImageActivitySwitcher);
    fields("selectionOffset", _selectionOffset);
    fields("selectionSwither", _selectionSwither);
    fields("unlockedSwitcher", _unlockedSwitcher);
    fields("progressHintSwitcher", _progressHintSwitcher);
    fields("selectImpact", _selectImpact);
    fields("selectSound", _selectSound);
    fields("openImpact", _openImpact);
    fields("openSound", _openSound);
}

void ShopButtonBase::Initialize(Ref<ISkinReward> skin) {
    _skin = skin;
    const Ref<Sprite> inactiveSprite = skin->InactiveSprite();
    // A skin without an inactive sprite shows its normal one while locked.
    _skinImageActivitySwitcher->SetupCustomSprites(skin->GetSprite(),
                                                   inactiveSprite ? inactiveSprite : skin->GetSprite());
    _findCanvasGroup->SetAlpha(0);
    _infoPanel->Initialize();
    // Draws the whole button through UpdateButton, so the skin and the info panel must be set up
    // before it.
    SwitchSelectionState(false);

    // The parts are gathered and created once, so giving the button another skin does not create
    // them again.
    if (_screenComponents.empty()) {
        _screenComponents = Object().GetComponentsInChildren<IScreenComponent>(Inactive::Include);
        for (const Ref<IScreenComponent>& part : _screenComponents)
            part->Create();
    }
    // Only a skin locked behind coins depends on the balance. AddUnique keeps a repeated
    // Initialize from subscribing twice.
    if (IsLockedBehind(SkinGetType::MainCurrency))
        MainMoneyHandler::Instance().UpdateBalance.AddUnique(Bind(this, &ShopButtonBase::OnBalanceChanged));
}

void ShopButtonBase::Show() {
    // AddUnique allows Show to be called again without a press being handled twice.
    _selectButton->OnClick.AddUnique(Bind(this, &ShopButtonBase::OnSelectButtonClicked));
    _actionButton->OnClick.AddUnique(Bind(this, &ShopButtonBase::MakeActionWithButton));
    for (const Ref<IScreenComponent>& part : _screenComponents) {
        part->Initialize(nullptr);
        part->Show();
    }
}

void ShopButtonBase::Hide() {
    _selectButton->OnClick.RemoveOwner(*this);
    _actionButton->OnClick.RemoveOwner(*this);
    for (const Ref<IScreenComponent>& part : _screenComponents)
        part->Hide();
}

void ShopButtonBase::RefreshButton() {
    _currentState = _skin->CurrentSkinState();
    // Here the selection follows the skin in use, whereas SelectButton can also select a locked
    // one.
    SwitchSelectionState(_currentState == SkinState::Used);
}

void ShopButtonBase::SwitchSelectionState(bool isSelected) {
    _isActive = isSelected;
    // Redraws from the skin's state as well, so a change of selection also picks up a new price,
    // progress or sprite.
    UpdateButton();
    _selectionSwither.SwitchActivity(isSelected);
    _infoPanel->SwitchSelection(isSelected);
    _rootTransform->SetLocalPosition(isSelected ? _selectionOffset : Vector3{});
    _switchableUiBackground->SwitchActivity(isSelected);
}

void ShopButtonBase::SelectButton(bool isManualSelect) {
    if (isManualSelect)
        PlayFeedback(_selectImpact, _selectSound);
    // Raised before this button turns itself on, so a listener that switches the selected buttons
    // off does not undo the new selection.
    OnButtonSelected.Raise(*this);
    SwitchSelectionState(true);
}

void ShopButtonBase::PlayFindAnimation() {
    // A search may land on the button again before the last flash is over, so the old fade is
    // stopped and the next starts from zero.
    _findTween.Kill();
    _findCanvasGroup->SetAlpha(0);
    _findTween = Tweens::Fade(_findCanvasGroup, _findAnimationInfo.Value, _findAnimationInfo.Duration)
                     .SetEase(_findAnimationInfo.Curve)
                     .SetUnscaled();
}

bool ShopButtonBase::CanNotify() const {
    // The way is checked first because the value is a price only for coins; for a skin behind ads
    // it is a number of videos, which must not be compared with the balance.
    return IsLockedBehind(SkinGetType::MainCurrency) &&
           MainMoneyHandler::Instance().IsEnoughCurrency(static_cast<float>(_skin->GetInfo().Value));
}

void ShopButtonBase::UpdateButton() {
    const SkinState state = _skin->CurrentSkinState();
    _skinImage->SetSprite(_skin->GetSprite());
    _skinImageActivitySwitcher->SwitchActivity(state != SkinState::Locked);
    _unlockedSwitcher.SwitchActivity(state != SkinState::Locked);
    _progressHintSwitcher.SwitchActivity(IsLockedBehind(SkinGetType::PercentProgress));

    // Passing false lets the used and unlocked methods write the skin's text; true would leave the
    // panel as it is.
    switch (state) {
    case SkinState::Used: UpdateButtonUsed(false); break;
    case SkinState::Unlocked: UpdateButtonUnlocked(false); break;
    case SkinState::Locked: UpdateButtonLocked(); break;
    }
    // The state switcher is optional, unlike the other parts used above.
    if (_stateSwitcher)
        _stateSwitcher->SetState(state);
}

void ShopButtonBase::MakeActionWithButton() {
    // Asks the skin again instead of using _currentState, which is set in RefreshButton and may be
    // older than the last purchase.
    switch (_skin->CurrentSkinState()) {
    case SkinState::Used: OnPlayButtonClicked.Raise(); break;
    case SkinState::Unlocked: AskToUseSkin(); break;
    case SkinState::Locked: TryUnlock(); break;
    }
}

void ShopButtonBase::UpdateButtonLocked() {
    using Panel = TextPanelTypes;
    using Way = SkinGetType;
    const TextsSettings& texts = *GameContainer::Instance()->GetTextsSettings();
    // The meaning of the value depends on the way: a price, a day, a level or a number of videos.
    const auto [way, value] = _skin->GetInfo();

    switch (way) {
    case Way::MainCurrency: SetTextPanel(Panel::PriceMainCurrency, std::to_string(value)); break;
    case Way::PremiumCurrency: SetTextPanel(Panel::PricePremiumCurrency, std::to_string(value)); break;
    case Way::ChestRoom: SetTextPanel(Panel::Info, texts.ChestRoomInfo); break;
    case Way::Days: SetTextPanel(Panel::Info, FormatText(texts.DayFormat, value)); break;
    case Way::Level: SetTextPanel(Panel::Info, FormatText(texts.LevelFormat, value)); break;
    case Way::Ads:
        // Shows videos watched out of videos needed, such as 1/3 after one of three.
        SetTextPanel(Panel::PriceAds, fmt::format("{}/{}", _skin->GetSkinProgressInfo(Way::Ads).Value, value));
        break;
    case Way::PercentProgress:
    // Both ways show text that the skin makes itself.
    case Way::None: SetTextPanel(Panel::Info, _skin->GetText()); break;
    case Way::FacebookFollow: SetTextPanel(Panel::FacebookFollow); break;
    case Way::InstagramFollow: SetTextPanel(Panel::InstagramFollow); break;
    case Way::TwitterFollow: SetTextPanel(Panel::TwitterFollow); break;
    }
}

void ShopButtonBase::UpdateButtonUnlocked(bool isOverride) {
    if (!isOverride)
        SetTextPanel(TextPanelTypes::Info, _skin->GetText());
}

void ShopButtonBase::UpdateButtonUsed(bool isOverride) {
    if (!isOverride)
        SetTextPanel(TextPanelTypes::Info, _skin->GetText());
}

void ShopButtonBase::SetTextPanel(TextPanelTypes type, std::string_view text) {
    _infoPanel->SetTextPanel(type, text);
}

bool ShopButtonBase::IsLockedBehind(SkinGetType way) const {
    // The state counts as well as the way, since a skin that is already unlocked is no longer
    // locked behind anything.
    return _skin->CurrentSkinState() == SkinState::Locked && _skin->GetInfo().Type == way;
}

void ShopButtonBase::OnSelectButtonClicked() {
    if (CanSelect())
        SelectButton(true);
}

void ShopButtonBase::TryUnlock() {
    using Way = SkinGetType;
    switch (_skin->GetInfo().Type) {
    case Way::MainCurrency: BuyForCoins(_skin->GetInfo().Value); break;
    case Way::Ads: WatchVideo(); break;
    case Way::FacebookFollow: TryGetSocialSkinReward(SocialUrlType::Facebook, UnlockTypes::FacebookFollow); break;
    case Way::InstagramFollow: TryGetSocialSkinReward(SocialUrlType::Instagram, UnlockTypes::InstagramFollow); break;
    case Way::TwitterFollow: TryGetSocialSkinReward(SocialUrlType::Twitter, UnlockTypes::TwitterFollow); break;
    // Ways such as Days, Level and ChestRoom are not met by a press, so nothing happens.
    default: break;
    }
}

void ShopButtonBase::BuyForCoins(int price) {
    // TrySpend both checks and takes the coins, so it has to succeed before the skin is collected.
    // On failure the player gets a toast and the skin stays locked.
    if (!MainMoneyHandler::Instance().TrySpend(static_cast<float>(price))) {
        ToastManager::Instance().ShowNoMainCurrency();
        return;
    }
    _skin->Collect(SkinValue(price, SkinGetType::MainCurrency, UnlockTypes::SpecificCurrency), true);
    AskToUseSkin();
}

void ShopButtonBase::WatchVideo() {
    // The placement name carries the skin type: one that prints as hat gives
    // ad_skin_hat_increase_progress.
    AdvertisementManager::Instance().ShowVideo(Bind(this, &ShopButtonBase::OnVideoEnded),
                                               fmt::format("ad_skin_{}_increase_progress", _skin->SkinType()));
}

void ShopButtonBase::OnVideoEnded(bool isRewarded) {
    if (!isRewarded)
        return;
    // Each rewarded video adds 1 towards the number that the skin asks for.
    _skin->Collect(SkinValue(1, SkinGetType::Ads, UnlockTypes::SpecificAds), true);
    // The state is read after collecting: if that was the last video needed, the player is asked
    // to use the skin, otherwise the button is redrawn to show the new progress.
    if (_skin->CurrentSkinState() == SkinState::Unlocked)
        AskToUseSkin();
    else
        UpdateButton();
}

void ShopButtonBase::TryGetSocialSkinReward(SocialUrlType urlType, const char* unlockType) {
    // Without a network no page was opened, so no reward is scheduled.
    if (!TryGetUrlSkin(urlType))
        return;
    // Keeps its own reference to the skin, because Initialize may give the button another one
    // before the delay ends; the reward belongs to the skin that was pressed.
    const auto reward = [this, skin = _skin, unlockType] {
        // A second press during the delay has nothing left to pay.
        if (skin->CurrentSkinState() != SkinState::Locked)
            return;
        // Collects the full value at once, unlike ads, which add up one by one.
        skin->Collect(SkinValue(skin->GetInfo().Value, skin->GetInfo().Type, unlockType), true);
        AskToUseSkin();
    };
    // The delay runs in unscaled time, so a slowed or paused game does not hold the reward back.
    DelayManager::Instance()->ExecuteInTimeUnscaled(GetSocialSkinRewardDelay, Bind(this, reward));
}

bool ShopButtonBase::TryGetUrlSkin(SocialUrlType urlType) {
    // Returns true only when the page was asked to open; otherwise the toast has already told the
    // player why not.
    if (!NetworkManager::Instance().HasNetwork()) {
        ToastManager::Instance().ShowNoNetwork();
        return false;
    }
    SocialManager::Instance().OpenUrl(urlType);
    return true;
}

}  // namespace throng
