/*
 * Builds a shop page from its subsection infos and keeps its buttons in step with the skins'
 * state. Create makes the subsections and one button per skin, and must run once, before Show.
 * Show and Hide add and remove the page's handlers on the skin buttons and its tab. A use or a
 * finished random unlock goes through SelectButton, which puts the skin on, raises the page's
 * event and refreshes everything. The flat list _createdButtons, in order of subsection and then
 * skin, is what nearly all the methods work on.
 */
#include "framework/shop/sections/ShopSection.h"

#include "engine/scene/Objects.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/device/Feedback.h"
#include "framework/economy/rewards/ResourceDeepLinkImplementation.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/shop/buttons/ShopButtonBase.h"
#include "framework/shop/buttons/UnlockRandomElementButton.h"
#include "framework/shop/sections/SelectionButtonBase.h"
#include "framework/skins/ISkinHandler.h"
#include "framework/skins/ISkinReward.h"
#include "framework/ui/scroll/CustomContentSizeFitter.h"
#include "framework/ui/scroll/ScrollContentController.h"

#include <algorithm>

namespace throng {

void ShopSection::Describe(Fields& fields) {
    ShopSectionBase::Describe(fields);
    fields("shopSubsections", _shopSubsections);
    fields("buttonTemplate", _buttonTemplate);
    fields("subsectionTemplate", _subsectionTemplate);
    fields("rootSectionObject", _rootSectionObject);
    fields("subsectionsRoot", _subsectionsRoot);
    fields("finishUnlockImpact", _finishUnlockImpact);
    fields("finishUnlockSound", _finishUnlockSound);
    fields("unlockRandomButtons", _unlockRandomButtons);
    fields("disableButtonsAtSkinsUnlocked", _disableButtonsAtSkinsUnlocked);
    fields("selectSectionButton", _selectSectionButton);
    fields("defaultDeepLinkSkin", _defaultDeepLinkSkin);
    fields("bottomButtonsRoot", _bottomButtonsRoot);
    fields("customContentSizeFitter", _customContentSizeFitter);
    fields("scrollContentController", _scrollContentController);
}

void ShopSection::Create() {
    for (const Ref<UnlockRandomElementButton>& button : _unlockRandomButtons) {
        button->SectionKey = SectionKey();
        // These handlers are added with a plain += and Hide does not remove them, so a second
        // Create would add them twice.
        button->OnClicked += Bind(this, &ShopSection::UnlockRandom);
        button->OnSpendSettingsRefresh += Bind(this, &ShopSection::OnSectionElementRefresh);
    }
    for (const ShopSubsectionBaseInfo& info : _shopSubsections)
        CreateSubsection(info);
}

void ShopSection::Show() {
    for (const Ref<ShopButtonBase>& button : _createdButtons) {
        button->Show();
        button->OnPlayButtonClicked.AddUnique(Bind(this, &ShopSection::InvokePlay));
        button->OnButtonSelected.AddUnique(Bind(this, &ShopSection::OnButtonSelected));
        button->OnUseSkin.AddUnique(Bind(this, &ShopSection::OnUseSkin));
    }
    if (_selectSectionButton)
        _selectSectionButton->OnSectionButtonClicked.AddUnique(Bind(this, &ShopSection::SelectSection));

    // Must come before the refreshes and the scroll, since it may give the first button another
    // skin.
    OfferDeepLinkSkin();
    RefreshSection();
    ScrollToUsedSkin();
    RefreshAttentionMarker();
}

void ShopSection::Hide() {
    for (const Ref<ShopButtonBase>& button : _createdButtons) {
        button->Hide();
        button->OnPlayButtonClicked.RemoveOwner(*this);
        button->OnButtonSelected.RemoveOwner(*this);
        button->OnUseSkin.RemoveOwner(*this);
    }
    if (_selectSectionButton)
        _selectSectionButton->OnSectionButtonClicked.RemoveOwner(*this);
}

std::string ShopSection::FirstSubsectionName() const {
    return _shopSubsections.empty() ? "" : _shopSubsections.front().SubsectionName;
}

std::string ShopSection::FirstSkinType() const {
    if (_shopSubsections.empty())
        return {};
    // Builds the whole list of the first subsection just to read its first skin, and gives an
    // empty string if no entry is a skin.
    const std::vector<Ref<ISkinReward>> skins = _shopSubsections.front().SubsectionSkinsRewards();
    return skins.empty() ? "" : skins.front()->SkinType();
}

bool ShopSection::CanNotify() const {
    const auto canNotify = [](const auto& button) { return button->CanNotify(); };
    // Random unlock buttons count only while something is locked. LockedButtonsCount is 0 unless a
    // subclass overrides it, so on a VerticalShopSection only the skin buttons can raise the
    // marker.
    return (LockedButtonsCount() > 0 && std::ranges::any_of(_unlockRandomButtons, canNotify)) ||
           std::ranges::any_of(_createdButtons, canNotify);
}

void ShopSection::SwitchSectionActivity(bool isActive) {
    // The root is switched before the subsections, so on activation their grids already sit under
    // an active root.
    _rootSectionObject->SetActive(isActive);
    for (const Ref<ShopSubsectionBase>& subsection : _subsections)
        subsection->SwitchActivity(isActive);
    // A page being left is not refreshed; it catches up when it is next activated.
    if (isActive) {
        RefreshButtonsUsedSkinReward();
        RefreshSectionElements();
    }
    if (_selectSectionButton)
        _selectSectionButton->SwitchActivity(isActive);
}

void ShopSection::SelectButton(ShopButtonBase& button, HapticType impact, Ref<AudioSystemUnit> sound,
                               const std::string& unlockType, bool shouldCollect) {
    PlayFeedback(impact, sound);
    // Collecting has to come before Use, because a skin handler's Use does not check ownership. A
    // random unlock passes false here, having collected its prize before the search animation.
    if (shouldCollect)
        CollectButton(button, unlockType);
    button.Skin()->Use();
    button.SelectButton(false);
    InvokeFinishUnlock();
    // Done after Use, so that the used reward and the buttons show the new skin instead of the
    // previous one.
    RefreshSection();
    RefreshAttentionMarker();
}

void ShopSection::CollectButton(ShopButtonBase& button, const std::string& unlockType) {
    button.Skin()->Collect(SkinValue(0, SkinGetType::MainCurrency, unlockType), true);
}

void ShopSection::RefreshSection() {
    RefreshButtonsUsedSkinReward();
    RefreshSectionElements();
    RefreshBottomButtonsRootActive();
}

void ShopSection::RefreshButtonsUsedSkinReward() {
    // Asks the first button's handler on behalf of the whole page, so all skins on a page are
    // taken to share one handler. With no buttons, the earlier used reward is kept.
    if (!_createdButtons.empty())
        SetUsedReward(_createdButtons.front()->Skin()->SkinHandler().UsedSkinReward());
}

void ShopSection::RefreshSectionElements() {
    for (const Ref<UnlockRandomElementButton>& button : _unlockRandomButtons)
        button->Refresh(LockedButtonsCount());
    for (const Ref<ShopButtonBase>& button : _createdButtons)
        button->RefreshButton();
}

void ShopSection::RefreshBottomButtonsRootActive() {
    if (!_bottomButtonsRoot)
        return;
    const auto isLocked = [](const Ref<ShopButtonBase>& button) { return button->CurrentState() == SkinState::Locked; };
    // One locked button is enough to show the root. With none locked, the root is hidden if the
    // flag is set and otherwise left as it was.
    if (std::ranges::any_of(_createdButtons, isLocked))
        _bottomButtonsRoot->SetActive(true);
    else if (_disableButtonsAtSkinsUnlocked)
        _bottomButtonsRoot->SetActive(false);
}

void ShopSection::HideSelectedButtons() {
    for (const Ref<ShopButtonBase>& button : _createdButtons) {
        if (button->IsActive())
            button->SwitchSelectionState(false);
    }
}

void ShopSection::FinishUnlock(ShopButtonBase& button, const std::string& unlockType) {
    SelectButton(button, _finishUnlockImpact, _finishUnlockSound, unlockType, /*shouldCollect=*/false);
}

void ShopSection::CreateSubsection(const ShopSubsectionBaseInfo& info) {
    const Ref<ShopSubsectionBase> subsection = Instantiate(_subsectionTemplate, _subsectionsRoot);
    _subsections.push_back(subsection);
    for (const Ref<ISkinReward>& skin : info.SubsectionSkinsRewards()) {
        const Ref<ShopButtonBase> button = Instantiate(_buttonTemplate, subsection->ShopElementsRoot());
        button->Object().SetName(skin->Id());
        button->Initialize(skin);
        button->OnGetTypeElementRefresh += Bind(this, &ShopSection::OnSectionElementRefresh);
        // The position in this list is also the index that ScrollToUsedSkin hands to the scroll
        // controller, so it runs on across subsections: after a first one of 4 skins, the second
        // starts at 4.
        _createdButtons.push_back(button);
    }
    subsection->Initialize(info.SubsectionName, info.Size);
}

void ShopSection::OfferDeepLinkSkin() {
    if (_createdButtons.empty() || !_defaultDeepLinkSkin || !_defaultDeepLinkSkin->IsResourceCollected())
        return;
    // A collected reward that is not a skin leaves the first button as it is.
    if (const Ref<ISkinReward> skin = _defaultDeepLinkSkin->Reward().As<ISkinReward>())
        _createdButtons.front()->Initialize(skin);
}

void ShopSection::ScrollToUsedSkin() {
    if (_customContentSizeFitter)
        _customContentSizeFitter->SetDirty(true);
    if (!_scrollContentController)
        return;
    // Searches from the back for the used skin: with five buttons and the third in use, it goes 4,
    // 3, 2 and stops. If none is in use, it ends at -1, which is passed on as the focus index.
    int index = static_cast<int>(_createdButtons.size()) - 1;
    while (index >= 0 && _createdButtons[index]->CurrentState() != SkinState::Used)
        --index;
    _scrollContentController->SetCustomDefaultFocusIndex(index);
    // The focus index is set at once, but the scroll refresh waits until just before the late
    // update, after the rest of Show has run.
    DelayManager::Instance()->ExecuteBeforeLateUpdate(
        Bind(_scrollContentController, &ScrollContentController::FullRefresh));
}

void ShopSection::RefreshAttentionMarker() {
    if (_selectSectionButton)
        _selectSectionButton->SwitchAttentionMarkerActivity(CanNotify());
}

void ShopSection::OnButtonSelected(ShopButtonBase& button) {
    // Clears the earlier selection before listeners hear of the new one.
    HideSelectedButtons();
    InvokeOnSectionButtonSelected(button);
}

void ShopSection::OnUseSkin(ShopButtonBase& button, HapticType impact, Ref<AudioSystemUnit> sound) {
    // The skin is collected and in use before OnSectionButtonUseSkin is raised, so its listeners
    // see the finished state.
    SelectButton(button, impact, sound, "", /*shouldCollect=*/true);
    InvokeOnSectionButtonUseSkin(button);
}

void ShopSection::OnSectionElementRefresh() {
    // Every skin button and random unlock button reports here, so one change can bring many calls.
    // Those the gate turns away do no work and raise no event.
    if (!_refreshGate.TryPass())
        return;
    RefreshSectionElements();
    RefreshAttentionMarker();
    InvokeOnSectionUpdate();
}

}  // namespace throng
