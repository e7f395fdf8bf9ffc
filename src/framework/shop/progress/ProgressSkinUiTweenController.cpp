/*
 * Runs a skin bar whose movement comes from outside: an animated element drives it through
 * StartFilling, SetValue and CompleteFilling. Initialize prepares a show and draws the current
 * fill, and each Refresh decides anew whether the skin is complete. The first complete Refresh of
 * a show schedules StartCompletion, which hands the ending to the tween implementation. That calls
 * back FinishCompletely when the skin's fate is settled. Hide cancels whatever still waits on the
 * show.
 */
#include "framework/shop/progress/ProgressSkinUiTweenController.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/time/DelayManager.h"
#include "framework/shop/progress/ProgressSkinInfo.h"
#include "framework/shop/progress/ProgressSkinUiTweenImplementations.h"
#include "framework/skins/ISkinReward.h"
#include "framework/ui/animation/DynamicUiElement.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace throng {

namespace {

void Play(const std::vector<Ref<DynamicUiElement>>& elements) {
    for (const Ref<DynamicUiElement>& element : elements)
        element->Animate(AnimationTargetValueType::Target);
}

void Switch(Ref<SwitchableUiElementBase> look, bool isActive) {
    if (look)
        look->SwitchActivity(isActive);
}

}  // namespace

void ProgressSkinUiTweenController::ProgressSkinInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("text", Text);
}

void ProgressSkinUiTweenController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("tweenImplementation", _tweenImplementation);
    fields("progressSkinDynamicElement", _progressSkinDynamicElement);
    fields("infoSkinScreenSettings", _infoSkinScreenSettings.Entries);
    fields("skinInfos", _skinInfos);
    fields("fillingSwitcher", _fillingSwitcher);
    fields("progressImage", _progressImage);
    fields("inverseProgressImage", _inverseProgressImage);
    fields("rewardImage", _rewardImage);
    fields("rewardImageType", _rewardImageType);
    fields("progressText", _progressText);
    fields("skinInfoText", _skinInfoText);
    fields("hasRewardSwitcher", _hasRewardSwitcher);
    fields("noRewardDynamicUiElements", _noRewardDynamicUiElements);
    fields("stopFillingDynamicUiElements", _stopFillingDynamicUiElements);
    fields("completeDynamicUiElements", _completeDynamicUiElements);
    fields("completeFillingDelay", _completeFillingDelay);
    fields("completeSkinProgressImpact", _completeSkinProgressImpact);
    fields("completedProgressSwitchableUiElement", _completedProgressSwitchableUiElement);
    fields("addProgressCount", _addProgressCount);
    fields("addProgressButton", _addProgressButton);
}

void ProgressSkinUiTweenController::Create() {
    for (const Ref<DynamicUiElement>& element : StateElements())
        element->Setup();
    // The controller is set before the implementation's own Create, so that it is there for any
    // setup that needs it.
    _tweenImplementation->SetController(this);
    _tweenImplementation->Create();
}

void ProgressSkinUiTweenController::Initialize(const ShowInfoPtr& data) {
    const auto info = std::dynamic_pointer_cast<IUiProgressSkinInfo>(data);
    // Data of another type changes nothing, and the bar stays as the last show left it.
    if (!info)
        return;
    // Both flags must be cleared before Refresh below, which sets them again if the skin is
    // already complete. Its completion is then scheduled before Show has run.
    _isCompleted = false;
    _isCompletionScheduled = false;
    _reward = info->Reward();
    _hasRewardSwitcher.SwitchFullActivity(true);
    _hasRewardSwitcher.SwitchActivity(bool(_reward));
    // Puts back what earlier shows animated, so that no old ending is visible when this one
    // begins.
    for (const Ref<DynamicUiElement>& element : StateElements())
        element->ForceSetTargetValue(AnimationTargetValueType::Start);
    if (!_reward) {
        Play(_noRewardDynamicUiElements);
        return;
    }

    Refresh();
    ShowCaption();
    // The count goes down by one for each watched video, so no limit is expressed as the largest
    // int, which no show will use up. The default of -1 takes that path.
    _availableAddProgress = _addProgressCount > 0 ? _addProgressCount : std::numeric_limits<int>::max();
    SwitchAddProgressButtonActivity(true);
}

void ProgressSkinUiTweenController::Show() {
    if (_addProgressButton)
        _addProgressButton->OnClick.AddUnique(Bind(this, &ProgressSkinUiTweenController::OnAddProgressClicked));
    _tweenImplementation->Show();
}

void ProgressSkinUiTweenController::Hide() {
    _infoSkinScreenSettings.Forget();
    // Drops the scheduled completion and any running video, both of which would otherwise act on a
    // skin that is gone or on the next show's.
    _showing.Renew();
    if (_addProgressButton)
        _addProgressButton->OnClick -= Bind(this, &ProgressSkinUiTweenController::OnAddProgressClicked);
    _tweenImplementation->Hide();
    // Safe to use _reward unchecked: Refresh sets _isCompleted only while there is a skin, and
    // Initialize and Hide clear it before they replace or drop that skin. SkipReward also clears
    // it, so a skipped skin is not reset again here.
    if (std::exchange(_isCompleted, false))
        _reward->ResetProgressSkin();
    _reward = nullptr;
}

void ProgressSkinUiTweenController::StartFilling() {
    Switch(_fillingSwitcher, true);
    // Runs without a check for a skin, so an override of AddProgress can meet a null Reward.
    AddProgress();
}

void ProgressSkinUiTweenController::CompleteFilling() {
    // Comes before the check, so the filling look is switched off even when there is no skin.
    Switch(_fillingSwitcher, false);
    if (!_reward)
        return;
    CurrentDevice().GetHaptics().Play(_completeSkinProgressImpact);
    // Brings _isCompleted up to date, which the next line needs to choose between the ending for a
    // full bar and the one for a bar that has merely stopped.
    Refresh();
    Play(_isCompleted ? _completeDynamicUiElements : _stopFillingDynamicUiElements);
    OnStopFillingEvent.Raise();
}

void ProgressSkinUiTweenController::SetValue(float value) {
    if (!_reward)
        return;
    // A tween with an overshooting ease can pass its ends; 1.05 is drawn as 1, and the text is
    // worked out from the same clamped value.
    value = Clamp01(value);
    ProgressSkin::ShowFill(value, *_progressImage, _inverseProgressImage);
    _progressText->SetText(
        FormatText(_infoSkinScreenSettings.Settings().ProgressTextFormat, ProgressSkin::PercentAt(*_reward, value)));
}

void ProgressSkinUiTweenController::Refresh() {
    if (!_reward)
        return;
    SetValue(CurrentFillAmount());
    // With a target of 100, 80 is not complete, while 100 and above are. The base CurrentValue of
    // 0 reaches only a target of 0 or less.
    _isCompleted = CurrentValue() >= TargetValue();
    Switch(_completedProgressSwitchableUiElement, _isCompleted);
    if (_rewardImage && _rewardImageType == RewardImageType::Dynamic)
        _rewardImage->SetSprite(ProgressSkin::Picture(*_reward, _isCompleted));
    // One show refreshes several times, and must reveal its skin once.
    if (_isCompleted && !std::exchange(_isCompletionScheduled, true))
        DelayManager::Instance()->ExecuteInTimeUnscaled(_completeFillingDelay,
                                                        Bind(&_showing, [this] { StartCompletion(); }));
}

void ProgressSkinUiTweenController::CollectReward() {
    if (!_reward)
        return;
    ProgressSkin::Claim(*_reward);
    OnCollectEvent.Raise();
}

void ProgressSkinUiTweenController::SkipReward() {
    if (!_reward)
        return;
    // Keeps Hide from resetting the progress a second time.
    _isCompleted = false;
    _reward->ResetProgressSkin();
    OnSkipEvent.Raise();
}

void ProgressSkinUiTweenController::SwitchAddProgressButtonActivity(bool isActive) {
    if (_addProgressButton)
        _addProgressButton->Object().SetActive(isActive);
}

int ProgressSkinUiTweenController::TargetValue() const {
    return _reward ? ProgressSkin::Requirement(*_reward) : 0;
}

float ProgressSkinUiTweenController::CurrentFillAmount() const {
    return _reward ? ProgressSkin::FillAt(*_reward, CurrentValue()) : 0;
}

// Create sets up these elements and Initialize rewinds them, so a new list of state elements has
// to be added here to get both. The result is a fresh copy of the lists.
ProgressSkinUiTweenController::Elements ProgressSkinUiTweenController::StateElements() const {
    Elements all = _completeDynamicUiElements;
    std::ranges::copy(_stopFillingDynamicUiElements, std::back_inserter(all));
    std::ranges::copy(_noRewardDynamicUiElements, std::back_inserter(all));
    return all;
}

void ProgressSkinUiTweenController::ShowCaption() {
    // Needs a skin, which Initialize has checked. The first entry of a type wins, and a type
    // without an entry empties the text, so the previous skin's caption does not stay.
    const auto info = std::ranges::find(_skinInfos, _reward->SkinType(), &ProgressSkinInfo::Type);
    if (_skinInfoText)
        _skinInfoText->SetText(info != _skinInfos.end() ? info->Text : "");
}

void ProgressSkinUiTweenController::StartCompletion() {
    // The base implementation calls the action at once, so there OnFinishCompletelyEvent comes
    // before OnFinishFillingEvent. The ones with buttons or a popup keep the action for later,
    // which turns that order round.
    _tweenImplementation->StartComplete(Bind(this, &ProgressSkinUiTweenController::FinishCompletely), true);
    OnFinishFillingEvent.Raise();
}

void ProgressSkinUiTweenController::OnAddProgressClicked() {
    // Bound to the show and not to the controller, so a video that ends after Hide neither uses up
    // the count nor moves the bar.
    AdvertisementManager::Instance().ShowVideo(Bind(&_showing, [this](bool isWatched) { OnVideoEnded(isWatched); }),
                                               _infoSkinScreenSettings.Settings().AddProgressAdPlacement);
}

void ProgressSkinUiTweenController::OnVideoEnded(bool isWatched) {
    if (!isWatched)
        return;
    // With a limit of 2, the first watched video leaves 1 and the second leaves 0, which hides the
    // button. Unwatched videos do not count.
    if (--_availableAddProgress <= 0)
        SwitchAddProgressButtonActivity(false);
    // Adds no progress directly; that happens when a fill starts and StartFilling calls
    // AddProgress.
    _progressSkinDynamicElement->Animate(AnimationTargetValueType::Target);
    OnAddNewProgressEvent.Raise();
}

}  // namespace throng
