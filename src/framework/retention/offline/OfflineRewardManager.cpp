/*
 * Works out the income for the time away, pays it at once and leaves only the announcement for
 * later. The amount is kept in _rewardAmount until the popup is shown, and that number above 0 is
 * what HasReward, the lock and the unlock go by. The popup comes from a delayed call that can be
 * stopped and scheduled again, or from a direct call to TryShowRewardPopup.
 */
#include "framework/retention/offline/OfflineRewardManager.h"

#include "framework/core/time/DelayManager.h"
#include "framework/device/session/GameExitManager.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/retention/offline/OfflineRewardPopup.h"
#include "framework/retention/tapidle/IdleProgressionManager.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void OfflineRewardConfig::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields("offlineReward", OfflineReward);
    fields("offlineMinutesRange", OfflineMinutesRange);
    fields("incomeMultiplier", IncomeMultiplier);
    fields("rewardPopupShowDelay", RewardPopupShowDelay);
}

void OfflineRewardManager::Initialize() {
    _config = GameManager::Instance()->GetConfig<OfflineRewardConfig>();
    const GameExitManager& exit = GameExitManager::Instance();
    if (!_config || !exit.HasExit())
        return;
    const float minutes = std::chrono::duration<float, std::chrono::minutes::period>(exit.OfflineTime()).count();
    if (minutes <= _config->OfflineMinutesRange.Min)
        return;

    const float perMinute =
        Idle::IdleProgressionManager::Instance().GetProgressValue(Idle::IdleProgressionType::PassiveIncome) *
        _config->IncomeMultiplier;
    // With a range of 10 to 120 minutes and 2.5 per minute, 300 minutes away count as 120 and pay
    // 300, while exactly 10 minutes have already returned above. An amount that rounds to 0 is
    // never announced.
    _rewardAmount = MathUtils::RoundToInt(_config->OfflineMinutesRange.Clamp(minutes) * perMinute);
    _canShowPopup = true;
    // Must come before Collect, and the value stays on the reward afterwards because the popup
    // reads it from there.
    _config->OfflineReward->SetRewardMultiplier(static_cast<float>(_rewardAmount));
    _config->OfflineReward->Collect();
    SchedulePopup();
}

void OfflineRewardManager::LockPopupShow() {
    // A lock has no effect unless income is waiting, so one set before Initialize does not last.
    if (!HasReward())
        return;
    _canShowPopup = false;
    _pendingShow.Stop();
}

void OfflineRewardManager::UnlockPopupShow(bool shouldTryShow) {
    if (!HasReward())
        return;
    _canShowPopup = true;
    if (shouldTryShow)
        SchedulePopup();
}

void OfflineRewardManager::TryShowRewardPopup() {
    // A direct call also cancels the delayed one.
    _pendingShow.Stop();
    if (!_canShowPopup || !HasReward())
        return;
    const auto info = std::make_shared<OfflineRewardScreenShowInfo>();
    info->Reward = _config->OfflineReward;
    ScreensManager::Instance()->ShowPopup<OfflineRewardPopup>(info);
    // This makes the announcement a single one: later calls find no reward and return.
    _rewardAmount = 0;
}

void OfflineRewardManager::SchedulePopup() {
    _pendingShow.Stop();
    _pendingShow = DelayManager::Instance()->ExecuteInTime(_config->RewardPopupShowDelay,
                                                           Bind(this, &OfflineRewardManager::TryShowRewardPopup));
}

}  // namespace throng
