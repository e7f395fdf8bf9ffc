/*
 * Opens the chest popup with the button's configured chests, and lets a reward element show a
 * chest's best content in place of the chest.
 */
#include "framework/samples/rewards/ChestPopupSample.h"

#include "framework/economy/rewards/ChestReward.h"
#include "framework/retention/chests/ChestPopupCommon.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void SampleChestsButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("chests", _chests);
}

void SampleChestsButton::Click() {
    const auto popup = ScreensManager::Instance()->GetScreen<ChestPopupCommon>();
    const auto info = std::make_shared<ChestPopupShowInfo>();
    info->ChestRewards = _chests;
    // The popup is fetched first because the callback that closes it must be bound to that same
    // instance.
    info->Callback = Bind(popup, &PopupBase::ClosePopup);
    ScreensManager::Instance()->ShowPopup(popup, info);
}

void SampleBestRewardElement::Initialize(Ref<RewardSO> info) {
    const Ref<ChestReward> chest = info.As<ChestReward>();
    // A reward that is not a chest, or a chest with no best reward, is shown as itself.
    const Ref<RewardSO> best = chest ? chest->BestReward().Reward : nullptr;
    RewardUIElementBase::Initialize(best ? best : info);
}

}  // namespace throng
