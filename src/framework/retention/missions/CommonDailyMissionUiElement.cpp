/*
 * Shows one daily mission and lets its reward be claimed by button, after a delay, or by watching
 * a video that skips the mission. Initialize binds the mission, Show draws it and may schedule a
 * claim, and Hide unbinds it. Each way to claim has to pass TryBeginClaim before anything is paid.
 * Delayed claims and video answers carry their own mission, because by then the element may be
 * hidden or show another.
 */
#include "framework/retention/missions/CommonDailyMissionUiElement.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Objects.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/time/DelayManager.h"
#include "framework/economy/panels/CommonUniversalScreen.h"
#include "framework/economy/rewards/ICurrencyReward.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/economy/rewards/RewardUIElementBase.h"
#include "framework/ui/animation/DynamicUiElementsSequence.h"
#include "framework/ui/buttons/FeedbackButtons.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng::DailyMission {

namespace {

constexpr auto SkipPlacement = "skip_daily_mission";

}  // namespace

void CommonDailyMissionUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("missionTargetText", _missionTargetText);
    fields("missionProgressText", _missionProgressText);
    fields("missionProgressBar", _missionProgressBar);
    fields("completeElementsSwitcher", _completeElementsSwitcher);
    fields("claimElementsSwitcher", _claimElementsSwitcher);
    fields("skipButton", _skipButton);
    fields("claimButton", _claimButton);
    fields("autoClaimDelay", _autoClaimDelay);
    fields("mainCurrencySpawnPoint", _mainCurrencySpawnPoint);
    fields("rewardRoot", _rewardRoot);
    fields("claimAnimationSequence", _claimAnimationSequence);
}

void CommonDailyMissionUiElement::Initialize(MissionPtr mission) {
    // Has to run before the mission is replaced, since it detaches from the one still held. It
    // also clears the buttons, so that a repeated Initialize does not handle a click twice.
    Unsubscribe();
    _currentMission = std::move(mission);
    if (_claimButton)
        _claimButton->OnClick += Bind(this, &CommonDailyMissionUiElement::Claim);
    if (_skipButton)
        _skipButton->OnClick += Bind(this, &CommonDailyMissionUiElement::Skip);
    _currentMission->OnMissionProgressChanged +=
        Bind(this, &CommonDailyMissionUiElement::CurrentMissionBaseOnOnMissionProgressChanged);

    ShowReward();
    _claimAnimationSequence->Create();
    _claimAnimationSequence->Close();
    // Puts a paid mission straight into the end state of the claim animation, so that opening the
    // screen does not play it again.
    _claimAnimationSequence->ForceSetTargetValue(IsPaid() ? AnimationTargetValueType::Target
                                                          : AnimationTargetValueType::Start);
    Refresh();
}

void CommonDailyMissionUiElement::Show() {
    // Cleared first, because Refresh returns early while it is set.
    _isHid = false;
    // The popup does not know of buttons that were made after it.
    for (const Ref<ImpactButton>& feedback : Object().GetComponentsInChildren<ImpactButton>(Inactive::Include))
        feedback->Show();
    Refresh();
    // A delay of 0 or less turns the automatic claim off.
    if (_currentMission->IsCompleted() && !_currentMission->IsClaimed() && _autoClaimDelay > 0)
        ClaimAfter(_autoClaimDelay);
}

void CommonDailyMissionUiElement::Hide() {
    _isHid = true;
    Unsubscribe();
    // Closes a skip that still waits for its video, so that whoever heard OnTrySkipMission gets an
    // answer. A video watched to the end after this still skips the mission and pays for it.
    EndSkip(false);
}

void CommonDailyMissionUiElement::Refresh() {
    if (_isHid)
        return;
    const DailyMissionBase& mission = *_currentMission;
    _completeElementsSwitcher->SwitchActivity(IsPaid());
    _claimElementsSwitcher->SwitchActivity(mission.IsCompleted() && !mission.IsClaimed());
    _missionProgressBar->SetFillAmount(mission.CurrentProgress());
    _missionProgressText->SetText(mission.CurrentProgressText());
    _missionTargetText->SetText(FormatText(mission.MissionSettings()->DailyMissionTarget, mission.TargetValue()));
}

void CommonDailyMissionUiElement::Claim() {
    if (_currentMission->TryBeginClaim())
        PayOut(_currentMission);
}

void CommonDailyMissionUiElement::ClaimAfter(float seconds) {
    // Captures the mission now, as _currentMission may be a different one when the time is up.
    DelayManager::Instance()->ExecuteInTime(
        seconds, Bind(this, [this, mission = _currentMission] { ClaimShownOrNot(mission); }));
}

void CommonDailyMissionUiElement::PayOut(const MissionPtr& mission) {
    if (mission == _currentMission) {
        // Detaches the buttons and the progress event before the payout, so no further click
        // arrives while the currency animation runs.
        Unsubscribe();
        _claimAnimationSequence->AnimateShow();
    }

    const Action<> announce = Bind(this, [this] {
        OnMissionClaimed.Raise(*this);
        Refresh();
    });
    // Holds the mission itself and reaches the element only through the bound announce, so that
    // paying and unblocking do not depend on the element still being there.
    const Action<> pay = Unowned([mission, announce] {
        // Comes before the announcement, so that listeners and Refresh see the mission after its
        // claim.
        mission->ClaimRewardMission();
        announce();
        ScreensManager::Instance()->UnBlockUi();
    });
    if (const Ref<ICurrencyReward> currency = mission->PrepareReward().As<ICurrencyReward>()) {
        // Blocked before the animation starts; the reward is paid and the block lifted in the
        // animation's callback. Rewards that are no currency have no animation and are paid at
        // once.
        ScreensManager::Instance()->BlockUi();
        PlayCurrencyAnimation(currency->RewardType(), {.SpawnPosition = _mainCurrencySpawnPoint->Position()}, nullptr,
                              pay);
    } else {
        pay();
    }
}

void CommonDailyMissionUiElement::ShowReward() {
    // The field is cleared along with the old element, so it stays null if the new mission has no
    // reward or the reward has nothing to show.
    if (_rewardUiElement)
        Destroy(std::exchange(_rewardUiElement, nullptr)->Object());
    const Ref<RewardSO> reward = _currentMission->PrepareReward();
    if (!reward || !reward->UiElement())
        return;
    _rewardUiElement = Instantiate(reward->UiElement(), _rewardRoot);
    _rewardUiElement->Initialize(reward);
}

void CommonDailyMissionUiElement::Unsubscribe() {
    if (_currentMission)
        _currentMission->OnMissionProgressChanged.RemoveOwner(*this);
    // Either button may be missing from a layout.
    for (const Ref<Button>& button : {_claimButton, _skipButton}) {
        if (button)
            button->OnClick.RemoveOwner(*this);
    }
}

void CommonDailyMissionUiElement::ClaimShownOrNot(const MissionPtr& mission) {
    // A mission still on screen is claimed with its animation and announcement. One that was
    // hidden or replaced is paid silently, so the player does not lose it.
    if (mission == _currentMission && !_isHid)
        Claim();
    else if (mission->TryBeginClaim())
        mission->ClaimRewardMission();
}

void CommonDailyMissionUiElement::Skip() {
    // The test also sets the flag, so a second click while the video is pending does nothing. A
    // completed mission returns before the flag is touched.
    if (_currentMission->IsCompleted() || std::exchange(_isSkipping, true))
        return;
    OnTrySkipMission.Raise(*this);
    const auto answer = [this, mission = _currentMission](bool isWatched) {
        if (isWatched) {
            mission->SkipMission();
            ClaimShownOrNot(mission);
        }
        EndSkip(isWatched);
    };
    AdvertisementManager::Instance().ShowVideo(Bind(this, answer), SkipPlacement);
}

void CommonDailyMissionUiElement::EndSkip(bool isWatched) {
    // The flag lets a skip be reported once: if Hide has already ended it with false, the video's
    // answer raises nothing more.
    if (std::exchange(_isSkipping, false))
        OnMissionSkipped.Raise(*this, isWatched);
}

}  // namespace throng::DailyMission
