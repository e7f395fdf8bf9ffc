#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/core/values/MinMax.h"

namespace throng {

class MainCurrencyRewardSO;

/// What the time away from the game is worth.
class OfflineRewardConfig : public Asset {
public:
    Ref<MainCurrencyRewardSO> OfflineReward;  ///< Its multiplier becomes the income, so nothing else may use it.
    MinMaxFloat OfflineMinutesRange;          ///< Up to Min nothing is paid, and more than Max counts as Max.
    float IncomeMultiplier = 1;
    float RewardPopupShowDelay = 1;

    void Describe(Fields& fields) override;
};

/// Pays the passive income for the minutes since the last run as soon as it is created, and then announces it once.
class OfflineRewardManager : public Singleton<OfflineRewardManager> {
public:
    void Initialize() override;

    /// Whether income is waiting to be announced.
    bool HasReward() const { return _rewardAmount > 0; }
    bool CanShowPopup() const { return _canShowPopup; }
    void SetCanShowPopup(bool canShow) { _canShowPopup = canShow; }
    void LockPopupShow();
    void UnlockPopupShow(bool shouldTryShow);
    void TryShowRewardPopup();

private:
    void SchedulePopup();

    Ref<OfflineRewardConfig> _config;
    int _rewardAmount = 0;
    bool _canShowPopup = false;
    RoutineHandle _pendingShow;
};

}  // namespace throng
