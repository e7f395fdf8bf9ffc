/*
 * Runs the chest room popup as a view of ChestRoomManager, which holds the openings, the videos
 * and the prizes. Show opens the visit there and then draws the screen from the manager's state. A
 * push on a chest goes to the manager as a slot number, and the answer comes back through its
 * events: the prize for the pushed chest, then the offer of a video or of leaving once no opening
 * remains.
 */
#include "framework/chests/ChestRoomScreenBase.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/chests/ChestRoomElementBase.h"
#include "framework/chests/ChestRoomManager.h"
#include "framework/chests/KeysRow.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/ui/elements/DelayedShowUiElement.h"

namespace throng {

void ChestRoomScreenBase::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("bestRewardImage", _bestRewardImage);
    fields("shouldSetNativeSizeOfBestImage", _shouldSetNativeSizeOfBestImage);
    fields("bestRewardText", _bestRewardText);
    fields("hasBestRewardSwitcher", _hasBestRewardSwitcher);
    fields("rewardedKeysButton", _rewardedKeysButton);
    fields("noThanksButton", _noThanksButton);
    fields("continueButton", _continueButton);
    fields("noThanksShowUiElement", _noThanksShowUiElement);
    fields("chestRoomElements", _chestRoomElements);
    fields("hasRewardContinueElementsSwitcher", _hasRewardContinueElementsSwitcher);
    fields("noRewardContinueElementsSwitcher", _noRewardContinueElementsSwitcher);
    fields("canSpendKeysSwitcher", _canSpendKeysSwitcher);
    fields("addKeysText", _addKeysText);
    fields("addKeysTextFormat", _addKeysTextFormat);
    fields("keys", _keys);
    fields("shouldHideAfterComplete", _shouldHideAfterComplete);
}

void ChestRoomScreenBase::Create() {
    PopupBase::Create();
    // A chest's position in this list becomes its index in Show, and visits are saved by that
    // index, so reordering the list moves saved prizes to other chests.
    if (_chestRoomElements.empty())
        _chestRoomElements = Object().GetComponentsInChildren<ChestRoomElementBase>(Inactive::Include);
    for (const Ref<ChestRoomElementBase>& element : _chestRoomElements)
        element->OnButtonDownEvent += Bind(this, &ChestRoomScreenBase::OnElementPushed);

    ChestRoomManager& room = ChestRoomManager::Instance();
    room.OnOpenSlotEvent += Bind(this, &ChestRoomScreenBase::OnSlotOpened);
    room.OnBaseSlotsIsOver += Bind(this, &ChestRoomScreenBase::OfferVideo);
    room.OnAddSlotsEvent += Bind(this, &ChestRoomScreenBase::OnSlotsAdded);
    room.OnAdditionalSlotsIsOver += Bind(this, &ChestRoomScreenBase::OfferToLeave);

    _continueButton->OnClick += Bind(this, &ChestRoomScreenBase::Complete);
    _noThanksButton->OnClick += Bind(this, &ChestRoomScreenBase::Complete);
    _rewardedKeysButton->OnClick += Bind(&room, &ChestRoomManager::TryAddSlots);
    // Dereferences the manager's settings, so they must be loaded by now. With 3 openings per
    // attempt and the default format, the text is "+3".
    _addKeysText->SetText(FormatText(_addKeysTextFormat, room.GetChestRoomSettings().OpenSlotsCountPerAttempt));
}

void ChestRoomScreenBase::Show() {
    if (IsActive())
        return;
    int index = 0;
    for (const Ref<ChestRoomElementBase>& element : _chestRoomElements)
        element->SetIndex(index++);
    PopupBase::Show();

    ChestRoomManager& room = ChestRoomManager::Instance();
    // Comes before the calls below, as it fills in the openings, the videos and the best reward
    // that they read.
    room.OpenChestRoom();
    _hasRewardContinueElementsSwitcher.SwitchActivity(false);
    _noRewardContinueElementsSwitcher.SwitchActivity(false);
    ShowBestReward();
    RefreshKeys(true);
    // A visit taken up again shows the chests that it opened, and pays the prizes that had not landed.
    for (const OpenedChest& chest : room.OpenedChests()) {
        // A saved slot may lie past this screen's list: with 9 chests, slot 9 is skipped. Negative
        // slots were dropped on loading.
        if (chest.Slot < std::ssize(_chestRoomElements))
            _chestRoomElements[chest.Slot]->SetRewarded(chest.Reward, chest.IsPaid);
    }
    // It may have used its openings, and its videos too.
    if (room.CurrentChestData().CanOpenSlotsCount == 0)
        room.CurrentChestData().AttemptsLeft > 0 ? OfferVideo() : OfferToLeave();
}

void ChestRoomScreenBase::InvokeHideCallback() {
    PopupBase::InvokeHideCallback();
    // Brings back the banner that OpenChestRoom hid, if the settings put the room in control of
    // it.
    if (WasShowed())
        ChestRoomManager::Instance().FinishChestRoom();
}

void ChestRoomScreenBase::ShowBestReward() {
    const Ref<RewardSO> best = ChestRoomManager::Instance().BestReward();
    _hasBestRewardSwitcher.SwitchActivity(bool(best));
    _bestRewardImage->SetEnabled(bool(best));
    if (!best)
        return;
    _bestRewardImage->SetSprite(best->GetSprite());
    if (_shouldSetNativeSizeOfBestImage)
        _bestRewardImage->SetNativeSize();
    if (_bestRewardText)
        _bestRewardText->SetText(best->GetText());
}

// Recreating fits the row to the openings left, at the start of a visit and after a video.
// Otherwise the row stays and only its lights change: after the first of 3 openings, count is 2
// and the third key goes dark.
void ChestRoomScreenBase::RefreshKeys(bool shouldRecreate) {
    const int count = ChestRoomManager::Instance().CurrentChestData().CanOpenSlotsCount;
    if (shouldRecreate)
        _keys->Refresh(count);
    _canSpendKeysSwitcher.SwitchActivity(count > 0);
    _keys->SetKeysCount(count, false);
}

void ChestRoomScreenBase::OnElementPushed(ChestRoomElementBase& element) {
    // The manager's event carries the prize but not the chest, so OnSlotOpened finds the chest
    // here. It is cleared afterwards even if the manager refused the push, as for a chest already
    // open.
    _lastPushedElement = element;
    ChestRoomManager::Instance().TryOpenSlot(element.Index());
    _lastPushedElement = nullptr;
}

void ChestRoomScreenBase::OnSlotOpened(Ref<RewardSO> reward) {
    RefreshKeys(false);
    if (_lastPushedElement)
        _lastPushedElement->SetRewarded(reward);
}

void ChestRoomScreenBase::OfferVideo() {
    _hasRewardContinueElementsSwitcher.SwitchActivity(true);
    _noThanksShowUiElement->ShowElement();
}

void ChestRoomScreenBase::OnSlotsAdded() {
    _noThanksShowUiElement->HideElement(0, 0);
    _hasRewardContinueElementsSwitcher.SwitchActivity(false);
    RefreshKeys(true);
}

void ChestRoomScreenBase::OfferToLeave() {
    _noRewardContinueElementsSwitcher.SwitchActivity(true);
}

void ChestRoomScreenBase::Complete() {
    // Ends and saves the visit first, so that listeners of OnComplete find it already left.
    ChestRoomManager::Instance().LeaveChestRoom();
    OnComplete.RaiseAndClear();
    if (_shouldHideAfterComplete)
        ClosePopup();
}

}  // namespace throng
