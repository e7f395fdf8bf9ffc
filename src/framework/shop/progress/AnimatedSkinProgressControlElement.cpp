/*
 * Adds progress to a skin bar once the element has appeared and, if the target is then complete,
 * keeps CanShown false until the skin has been revealed. Control runs from FinishShow or
 * OnExtraFillStarted to WaitForSkin, then to ScheduleReveal when the fill ends, Reveal after the
 * delay, and StopWaitingForSkin when ShowProgress calls back. Hide may cut in between, so it drops
 * both subscriptions, stops the delayed reveal and lifts the block.
 */
#include "framework/shop/progress/AnimatedSkinProgressControlElement.h"

#include "framework/core/time/DelayManager.h"
#include "framework/shop/progress/ProgressSkinUiController.h"
#include "framework/ui/screens/ScreensManager.h"

#include <utility>

namespace throng {

namespace {

using Element = AnimatedSkinProgressControlElement;

/// Not the default block, which any popup that closes meanwhile would lift.
constexpr ScreenBlockType RevealBlock = ScreenBlockType::Custom3;

}  // namespace

void AnimatedSkinProgressControlElement::Describe(Fields& fields) {
    AnimatedScreenControlElement::Describe(fields);
    fields("skinUiController", _skinUiController);
    fields("delayToShowScreen", _delayToShowScreen);
}

void AnimatedSkinProgressControlElement::Hide() {
    AnimatedScreenControlElement::Hide();
    _isWaitSkin = false;
    _pendingReveal.Stop();
    _skinUiController->OnStartFilling -= Bind(this, &Element::OnExtraFillStarted);
    _skinUiController->OnCompleteFilling -= Bind(this, &Element::ScheduleReveal);
    SwitchBlock(false);
}

void AnimatedSkinProgressControlElement::FinishShow() {
    AnimatedScreenControlElement::FinishShow();
    if (!_skinUiController->IsCollected())
        _skinUiController->AddProgress();
    // Asked after AddProgress, so that the progress added by this show counts too.
    if (_skinUiController->IsTargetCompleted())
        WaitForSkin();
    else
        _skinUiController->OnStartFilling.AddUnique(Bind(this, &Element::OnExtraFillStarted));
}

void AnimatedSkinProgressControlElement::OnExtraFillStarted() {
    if (!_skinUiController->IsTargetCompleted())
        return;
    // A video has filled the bar. The screen's buttons are out already, and must not be used before the reveal.
    _skinUiController->OnStartFilling -= Bind(this, &Element::OnExtraFillStarted);
    SwitchBlock(true);
    WaitForSkin();
}

void AnimatedSkinProgressControlElement::WaitForSkin() {
    _isWaitSkin = true;
    _skinUiController->OnCompleteFilling.AddUnique(Bind(this, &Element::ScheduleReveal));
}

void AnimatedSkinProgressControlElement::ScheduleReveal() {
    // Dropped at the first completed fill, so that a later one can't schedule a second reveal for
    // the same wait.
    _skinUiController->OnCompleteFilling -= Bind(this, &Element::ScheduleReveal);
    _pendingReveal = DelayManager::Instance()->ExecuteInTimeUnscaled(_delayToShowScreen, Bind(this, &Element::Reveal));
}

void AnimatedSkinProgressControlElement::Reveal() {
    // Does nothing if the bar was already complete in FinishShow, as only OnExtraFillStarted sets
    // the block.
    SwitchBlock(false);
    _skinUiController->ShowProgress(Bind(this, &Element::StopWaitingForSkin));
}

void AnimatedSkinProgressControlElement::StopWaitingForSkin() {
    // Cleared before the event, so that whoever asks CanShown in response is no longer told to
    // wait.
    _isWaitSkin = false;
    TryInvokeShowEvent();
}

void AnimatedSkinProgressControlElement::SwitchBlock(bool isBlocking) {
    // Keeps block and unblock calls paired: a request for the present state, such as Hide with no
    // block held, never reaches the manager.
    if (std::exchange(_isBlocking, isBlocking) == isBlocking)
        return;
    if (isBlocking)
        ScreensManager::Instance()->BlockUi(RevealBlock);
    else
        ScreensManager::Instance()->UnBlockUi(RevealBlock);
}

}  // namespace throng
