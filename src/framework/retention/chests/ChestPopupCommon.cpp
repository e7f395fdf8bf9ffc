/*
 * Runs the chest popup as a chain of delayed steps and events. Initialize stores the list and
 * schedules the first chest, and Show, which reads that list, resets the buttons and the state.
 * Opening a chest leads through ChestOpened and the rewards animation to RewardsCollected, which
 * either drops the next chest or finishes. The state decides whether a chest may be opened, the
 * index tells which one is current, and _isOver keeps the closing callback from being scheduled
 * twice.
 */
#include "framework/retention/chests/ChestPopupCommon.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Objects.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/time/DelayManager.h"
#include "framework/economy/rewards/ChestReward.h"
#include "framework/economy/rewards/RewardChestModel.h"
#include "framework/economy/rewards/RewardUIElementBase.h"
#include "framework/retention/chests/ChestPopupRewardsAnimator.h"

#include <algorithm>

namespace throng {

void ChestPopupCommon::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("bestRewardSwitcher", _bestRewardSwitcher);
    fields("modelRoot", _modelRoot);
    fields("rewardsSpawnRoot", _rewardsSpawnRoot);
    fields("bestRewardUiRoot", _bestRewardUiRoot);
    fields("skipButton", _skipButton);
    fields("openButton", _openButton);
    fields("openForAdButton", _openForAdButton);
    fields("chestPopupElements", _chestPopupElements);
    fields("rewardsAnimator", _rewardsAnimator);
    fields("chestShowDelay", _chestShowDelay);
    fields("delayToCreateNewChest", _delayToCreateNewChest);
    fields("closeDelay", _closeDelay);
}

void ChestPopupCommon::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    const auto info = std::dynamic_pointer_cast<ChestPopupShowInfo>(data);
    if (!info)
        return;
    DestroyChest();
    // A drop or a callback still waiting from an earlier show would otherwise act on the new list.
    _pendingDrop.Stop();
    _pendingCallback.Stop();
    _showing.Renew();
    _showInfo = info;
    _chestIndex = 0;
    // With no chests nothing is scheduled and the callback runs at once. A Show after that finds
    // no current chest and starts out as over, so the buttons do nothing.
    if (info->ChestRewards.empty()) {
        info->Callback();
        return;
    }
    _pendingDrop =
        DelayManager::Instance()->ExecuteInTimeUnscaled(_chestShowDelay, Bind(this, &ChestPopupCommon::CreateChest));
}

void ChestPopupCommon::Show() {
    PopupBase::Show();
    // Rewards can be left from a show that was hidden in the middle of their animation.
    DestroyRewards();
    _skipButton->OnClick.AddUnique(Bind(this, &ChestPopupCommon::Skip));
    _openButton->OnClick.AddUnique(Bind(this, &ChestPopupCommon::OpenChest));
    _openForAdButton->OnClick.AddUnique(Bind(this, &ChestPopupCommon::OpenForAd));

    const Ref<ChestReward> chest = CurrentChestReward();
    _isOver = !chest;
    _bestRewardSwitcher.SwitchActivity(chest && chest->BestReward().Reward && chest->BestUiElement(), true);
    SetChestPopupState(ChestPopupState::Closed);
}

void ChestPopupCommon::SetChestPopupState(ChestPopupState state) {
    _chestPopupState = state;
    // Finishing comes before the elements are told, so the callback is already scheduled when they
    // switch.
    if (state == ChestPopupState::Finish)
        FinishCollect();
    for (const Ref<ChestPopupElementCommon>& element : _chestPopupElements)
        element->ApplyNewState(state);
}

void ChestPopupCommon::Hide() {
    PopupBase::Hide();
    _skipButton->OnClick -= Bind(this, &ChestPopupCommon::Skip);
    _openButton->OnClick -= Bind(this, &ChestPopupCommon::OpenChest);
    _openForAdButton->OnClick -= Bind(this, &ChestPopupCommon::OpenForAd);
    // Marked as over so that an animation that ends after hiding neither drops another chest nor
    // schedules the callback. A callback still waiting out the close delay is cancelled below.
    _isOver = true;
    _pendingDrop.Stop();
    _pendingCallback.Stop();
    _bestRewardSwitcher.SwitchFullActivity(false);
}

void ChestPopupCommon::BestRewardCollected() {
    for (const Ref<ChestReward>& chest : _showInfo->ChestRewards)
        chest->Collected(true);
}

void ChestPopupCommon::FinishCollect() {
    // Skipping and reaching the Finish state both lead here, and only the first to come schedules
    // the callback.
    if (std::exchange(_isOver, true))
        return;
    // A skip in the pause between two chests must also cancel the drop of the next one.
    _pendingDrop.Stop();
    _pendingCallback = DelayManager::Instance()->ExecuteInTimeUnscaled(_closeDelay, _showInfo->Callback);
}

Ref<ChestReward> ChestPopupCommon::CurrentChestReward() const {
    return _showInfo && _chestIndex < _showInfo->ChestRewards.size() ? _showInfo->ChestRewards[_chestIndex] : nullptr;
}

// Needs a current chest: the first drop is scheduled only for a list that is not empty, and later
// ones only after RewardsCollected has found another chest. The previous model stays in place
// until this call removes it.
void ChestPopupCommon::CreateChest() {
    DestroyChest();
    const Ref<ChestReward> chest = CurrentChestReward();
    _currentChest = Instantiate(chest->ChestModel(), _modelRoot);
    _currentChest->OnChestOpened += Bind(this, &ChestPopupCommon::ChestOpened);
    if (chest->BestUiElement()) {
        _bestRewardUiElement = Instantiate(chest->BestUiElement(), _bestRewardUiRoot);
        _bestRewardUiElement->Initialize(chest);
    }
}

void ChestPopupCommon::DestroyChest() {
    // The member is emptied before the model is destroyed, and the handler is taken off, so
    // nothing here reaches the old model again.
    if (const Ref<RewardChestModel> model = std::exchange(_currentChest, nullptr)) {
        model->OnChestOpened.RemoveOwner(*this);
        Destroy(model->Object());
    }
    if (const Ref<RewardUIElementBase> display = std::exchange(_bestRewardUiElement, nullptr))
        Destroy(display->Object());
}

void ChestPopupCommon::DestroyRewards() {
    for (const Ref<RewardUIElementBase>& element : std::exchange(_createdRewards, {}))
        Destroy(element->Object());
}

bool ChestPopupCommon::CanOpen() const {
    // No chest exists until the first delay has passed, hence the null check. The states are bits:
    // Closed and ClosedRepeat make 1 | 8 = 9, which shares no bit with Opening (2) or Rewarding
    // (4), so a second press during either is ignored.
    return !_isOver && _currentChest &&
           HasAny(_chestPopupState, ChestPopupState::Closed | ChestPopupState::ClosedRepeat);
}

void ChestPopupCommon::OpenChest() {
    if (!CanOpen())
        return;
    // The state is set before the model opens, because ChestOpened ignores the event in any state
    // but Opening.
    SetChestPopupState(ChestPopupState::Opening);
    _currentChest->Open();
}

void ChestPopupCommon::OpenForAd() {
    // Checked before the video starts, and again in OpenChest once it ends, since the popup may
    // have been skipped or the chest opened in between.
    if (!CanOpen())
        return;
    const auto answer = [this](bool isWatched) {
        if (isWatched)
            OpenChest();
    };
    AdvertisementManager::Instance().ShowVideo(Bind(&_showing, answer), SnakeCaseScreenName());
}

void ChestPopupCommon::ChestOpened() {
    if (_chestPopupState != ChestPopupState::Opening)
        return;
    SetChestPopupState(ChestPopupState::Rewarding);
    const Ref<ChestReward> chest = CurrentChestReward();
    const bool hasBest = std::ranges::count(chest->Rewards(), chest->BestReward().Reward) > 0;
    for (const Ref<RewardSO>& reward : chest->Rewards()) {
        const Ref<RewardUIElementBase> element = Instantiate(reward->UiElement(), _rewardsSpawnRoot);
        // Each reward starts at the chest's spawn point, and the animator moves it from there.
        element->Object().SetPosition(_currentChest->RewardsSpawnPoint()->Position());
        element->Initialize(reward);
        _createdRewards.push_back(element);
    }
    // hasBest is worked out now and captured, so the result is ready when the animation reports
    // its end.
    _rewardsAnimator->Play(_createdRewards, Bind(&_showing, [this, hasBest] { RewardsCollected(hasBest); }));
}

void ChestPopupCommon::RewardsCollected(bool hasBestReward) {
    _currentChest->Close();
    DestroyRewards();
    if (hasBestReward)
        BestRewardCollected();
    // The current chest must be told before the index moves on, as CurrentChestReward looks it up
    // by that index.
    CurrentChestReward()->Collected(hasBestReward);

    ++_chestIndex;
    // The best reward ends the run even with chests left: found in the second of three, it leads
    // to Finish at index 2. After a skip the opened chest has still paid out, but no other one
    // drops.
    if (hasBestReward || !CurrentChestReward()) {
        SetChestPopupState(ChestPopupState::Finish);
    } else if (!_isOver) {
        _pendingDrop = DelayManager::Instance()->ExecuteInTime(_delayToCreateNewChest,
                                                               Bind(this, &ChestPopupCommon::DropNextChest));
    }
}

void ChestPopupCommon::DropNextChest() {
    CreateChest();
    SetChestPopupState(ChestPopupState::ClosedRepeat);
}

// With three chests and the first one collected, the index is 1, so the second and third get their
// chance raised. The state is left as it is, which lets a chest that is already opening go on to
// ChestOpened and pay.
void ChestPopupCommon::Skip() {
    if (_isOver)
        return;
    // The index moves on as soon as a chest has been collected, so that a skip in the pause before the next one
    // drops counts only the chests that were never opened, as it does once that one is shown.
    for (const Ref<ChestReward>& chest : std::span(_showInfo->ChestRewards).subspan(_chestIndex))
        chest->IncreaseChance();
    FinishCollect();
}

}  // namespace throng
