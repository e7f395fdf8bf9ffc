/*
 * Fills a bar towards the next skin and lets the player take or drop that skin once it is earned.
 * Initialize brings in the skin, and Show draws its stored progress and may add this win's share.
 * Added progress is stored first; a tween then moves the bar to it, and FinishFilling redraws from
 * the stored value and tells the listeners. The buttons reach the same methods through videos.
 * Hide ends the show: it stops the tween, disowns pending videos and lets go of the skin.
 */
#include "framework/shop/progress/ProgressSkinUiController.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/shop/progress/CommonProgressSkinScreen.h"
#include "framework/skins/ISkinReward.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

namespace UnlockTypes = AnalyticsKeys::Skins::UnlockSkinTypes;

void ProgressSkinUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressImage", _progressImage);
    fields("inverseProgressImage", _inverseProgressImage);
    fields("rewardImage", _rewardImage);
    fields("progressText", _progressText);
    fields("newSkinText", _newSkinText);
    fields("illustrationImage", _illustrationImage);
    fields("completeSkinProgressImpact", _completeSkinProgressImpact);
    fields("completedProgressSwitcher", _completedProgressSwitcher);
    fields("completedProgressSwitchableUiElement", _completedProgressSwitchableUiElement);
    fields("addProgressButton", _addProgressButton);
    fields("addProgressText", _addProgressText);
    fields("addSkinButton", _addSkinButton);
    fields("skipButton", _skipButton);
    fields("isAutomaticControl", _isAutomaticControl);
    fields("animationDelayToFill", _animationDelayToFill);
    fields("animationFillTime", _animationFillTime);
    fields("emptyRewardSwitcher", _emptyRewardSwitcher);
    fields("progressSkinScreen", _progressSkinScreen);
    fields("infoSkinScreenSettings", _infoSkinScreenSettings.Entries);
    fields("infos", _infos);
}

void ProgressSkinUiController::Initialize(const ShowInfoPtr& data) {
    const auto info = std::dynamic_pointer_cast<IUiProgressSkinInfo>(data);
    // Data of another type, or none, leaves no skin, and Show then returns before it listens to
    // the buttons or draws.
    _reward = info ? info->Reward() : nullptr;
    _emptyRewardSwitcher.SwitchFullActivity(false);
    _emptyRewardSwitcher.SwitchActivity(!_reward);
}

void ProgressSkinUiController::Show() {
    _isCompleted = false;
    _isCollected = false;
    _targetFillAmount = 0;
    if (!_reward)
        return;

    ListenToButtons(true);
    // The old progress must be drawn before AddProgress runs, because the animation starts from
    // the fill that the image shows.
    Refresh();
    // Refresh has just set _isCollected. AddProgress clears it again until the fill has ended;
    // without automatic control it is cleared here, since nothing has been added yet.
    if (_isAutomaticControl)
        AddProgress();
    else
        _isCollected = false;
    for (const ProgressSkinInfo& info : _infos)
        info.ApplyData(_reward->SkinType(), _newSkinText, _illustrationImage);
    if (_addProgressText)
        _addProgressText->SetText("+" + FormatText(Settings().ProgressTextFormat, Settings().ProgressForAdd));
}

// The skin is let go last: SkipReward needs it, and so does each step of the tween, which must be
// stopped before _reward becomes null.
void ProgressSkinUiController::Hide() {
    _infoSkinScreenSettings.Forget();
    ListenToButtons(false);
    // Without a popup, a finished skin that was not taken loses its progress here. With one, that
    // choice is left to the popup's collect and skip callbacks.
    if (_isCompleted && !_progressSkinScreen)
        SkipReward();
    _fill.Kill();
    // Ends the lifetime that ShowVideo binds to, so a video that finishes after this point gives
    // nothing.
    _showing.Renew();
    HideProgress();
    _reward = nullptr;
}

// With a popup the callback is only stored, and runs when InvokeShowEvent is called. Without one
// it runs before this method returns, after the listeners of OnShowProgressScreen.
void ProgressSkinUiController::ShowProgress(Action<> callback) {
    _showCallback = std::move(callback);
    if (_progressSkinScreen) {
        const auto info = std::make_shared<CommonProgressSkinScreenInfo>();
        info->Reward = _reward;
        info->CompleteCallback = Bind(this, &ProgressSkinUiController::InvokeCompleteEvent);
        info->CollectCallback = Bind(this, &ProgressSkinUiController::CollectReward);
        info->SkipCallback = Bind(this, &ProgressSkinUiController::SkipReward);
        _shownReveal = ScreensManager::Instance()->ShowPopup(_progressSkinScreen, info);
    }
    OnShowProgressScreen.Raise();
    if (!_progressSkinScreen)
        InvokeShowEvent();
}

void ProgressSkinUiController::HideProgress() {
    if (_shownReveal)
        _shownReveal->ClosePopup();
}

void ProgressSkinUiController::AddProgress() {
    // With no skin there is nothing to wait for, so the progress counts as collected at once.
    // Otherwise the flag stays down until the fill ends in Refresh.
    _isCollected = !_reward;
    if (!_reward) {
        _targetFillAmount = 0;
        return;
    }
    // Stored before the bar moves, because RefreshWithAnimation reads its target back from the
    // skin.
    _reward->Collect(SkinValue(Settings().ProgressForAdd, SkinGetType::PercentProgress, UnlockTypes::PercentProgress),
                     false);
    RefreshWithAnimation();
}

void ProgressSkinUiController::InvokeShowEvent() {
    // Calls a copy, because the callback may lead to another ShowProgress, which overwrites
    // _showCallback while the call is still running.
    const Action<> callback = _showCallback;
    callback();
}

void ProgressSkinUiController::Refresh() {
    if (!_reward)
        return;
    DrawFill(StoredFill());
    // Completion is asked of the skin itself, not judged from the drawn fill, and the switchers
    // and the picture below follow that answer.
    _isCompleted = _reward->IsProgressCompleted(SkinGetType::PercentProgress);
    _completedProgressSwitcher.SwitchActivity(_isCompleted);
    if (_completedProgressSwitchableUiElement)
        _completedProgressSwitchableUiElement->SwitchActivity(_isCompleted);
    if (_rewardImage)
        _rewardImage->SetSprite(ProgressSkin::Picture(*_reward, _isCompleted));
    _isCollected = true;
}

void ProgressSkinUiController::CollectReward() {
    if (_reward)
        ProgressSkin::Claim(*_reward);
}

void ProgressSkinUiController::SkipReward() {
    if (_reward)
        _reward->ResetProgressSkin();
}

void ProgressSkinUiController::SetFillAmount(float value) {
    ProgressSkin::ShowFill(value, *_progressImage, _inverseProgressImage);
}

void ProgressSkinUiController::SetText(int value) {
    _progressText->SetText(FormatText(Settings().ProgressTextFormat, value));
}

bool ProgressSkinUiController::IsNextFillIsFinal() const {
    // With a requirement of 100 and a step of 20, this holds from 80 upwards, and so also for a
    // bar that is already full.
    return _reward && StoredProgress() >= ProgressSkin::Requirement(*_reward) - Settings().ProgressForAdd;
}

bool ProgressSkinUiController::IsTargetCompleted() const {
    // The target is set when a fill starts, so this can be true while the bar is still moving and
    // IsCompleted is still false.
    return Approximately(_targetFillAmount, 1);
}

// Needs a skin: the callers check _reward before they come here or to StoredFill.
int ProgressSkinUiController::StoredProgress() const {
    return _reward->GetSkinProgressInfo(SkinGetType::PercentProgress).Value;
}

float ProgressSkinUiController::StoredFill() const {
    return ProgressSkin::FillAt(*_reward, StoredProgress());
}

void ProgressSkinUiController::DrawFill(float amount) {
    SetFillAmount(amount);
    // The number is worked out from the drawn fill, not from the stored progress, so it counts up
    // along with the bar.
    SetText(ProgressSkin::PercentAt(*_reward, amount));
}

void ProgressSkinUiController::RefreshWithAnimation() {
    // Two tweens must not draw the same bar. The new one starts from the fill now shown, so
    // progress added halfway through a fill carries on from there without a jump.
    _fill.Kill();
    _targetFillAmount = StoredFill();
    const float shown = _progressImage->FillAmount();
    // A bar that is already at its target takes no time to fill, but it still waits out the delay
    // and goes through FinishFilling, so listeners get both events either way.
    const float duration = Approximately(shown, _targetFillAmount) ? 0 : _animationFillTime;
    _fill = Tweens::Value(this, shown, _targetFillAmount, duration, [this](float step) { DrawFill(step); })
                .SetDelay(_animationDelayToFill)
                .SetUnscaled()
                .OnComplete(Bind(this, &ProgressSkinUiController::FinishFilling));
    OnStartFilling.Raise();
}

void ProgressSkinUiController::FinishFilling() {
    // Plays after each fill, whether or not the skin is complete.
    CurrentDevice().GetHaptics().Play(_completeSkinProgressImpact);
    // Comes before the event, so that listeners find IsCompleted and IsCollected up to date.
    Refresh();
    OnCompleteFilling.Raise();
}

void ProgressSkinUiController::ListenToButtons(bool shouldListen) {
    const auto listen = [&](const Ref<Button>& button, void (ProgressSkinUiController::*handler)()) {
        // Each button is optional. AddUnique keeps one handler even if Show runs twice without a
        // Hide, and removal binds the same method again to match it.
        if (button && shouldListen)
            button->OnClick.AddUnique(Bind(this, handler));
        else if (button)
            button->OnClick -= Bind(this, handler);
    };
    listen(_addProgressButton, &ProgressSkinUiController::AddProgressButtonClicked);
    listen(_addSkinButton, &ProgressSkinUiController::AddSkinButtonClicked);
    listen(_skipButton, &ProgressSkinUiController::SkipButtonClicked);
}

void ProgressSkinUiController::ShowVideo(const std::string& placement, void (ProgressSkinUiController::*reward)()) {
    // Bound to _showing and not to the controller, so the result is dropped once Hide has renewed
    // that lifetime. An unwatched video gives nothing.
    const Action<bool> onEnded = Bind(&_showing, [this, reward](bool isWatched) {
        if (isWatched)
            (this->*reward)();
    });
    AdvertisementManager::Instance().ShowVideo(onEnded, placement);
}

void ProgressSkinUiController::AddProgressButtonClicked() {
    ShowVideo(Settings().AddProgressAdPlacement, &ProgressSkinUiController::AddProgress);
}

void ProgressSkinUiController::AddSkinButtonClicked() {
    ShowVideo(Settings().AddSkinAdPlacement, &ProgressSkinUiController::TakeSkin);
}

void ProgressSkinUiController::SkipButtonClicked() {
    ScreensManager::Instance()->BlockUi();
    SkipReward();
    InvokeCompleteEvent();
}

void ProgressSkinUiController::TakeSkin() {
    // Cleared first, because completion may lead to Hide, which resets the progress of a skin
    // still marked complete when there is no popup.
    _isCompleted = false;
    CollectReward();
    InvokeCompleteEvent();
}

}  // namespace throng
