/*
 * Holds the click actions of three sample buttons: opening a screen, raising toasts and blocking
 * the interface. Opening may be deferred to a transition's callback, and a block is lifted by a
 * delayed call, so neither action need end within its click.
 */
#include "framework/samples/screens/SampleButtons.h"

#include "framework/core/time/DelayManager.h"
#include "framework/ui/screens/TransitionPopups.h"
#include "framework/ui/toasts/ToastInfos.h"
#include "framework/ui/toasts/ToastManager.h"

namespace throng {

void SampleScreenButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("screen", _screen);
    fields("transition", _transition);
}

void SampleScreenButton::Click() {
    if (!_transition) {
        Open();
        return;
    }
    const Ref<ScreensManager> screens = ScreensManager::Instance();
    const auto info = std::make_shared<CommonTransitionPopupShowInfo>();
    // The target opens from the transition's callback rather than at once, so the transition can
    // cover the change.
    info->ShowCallback = Bind(this, &SampleScreenButton::Open);
    screens->ShowPopup(screens->GetScreenByType(_transition).As<PopupBase>(), info);
}

void SampleScreenButton::Open() {
    const Ref<ScreensManager> screens = ScreensManager::Instance();
    const Ref<ScreenBase> screen = screens->GetScreenByType(_screen);
    // The cast decides the route: a class derived from PopupBase opens as a popup, any other as a
    // screen.
    if (const Ref<PopupBase> popup = screen.As<PopupBase>())
        screens->ShowPopup(popup);
    else
        screens->ShowScreen(screen);
}

void SampleToastButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("toasts", _toasts);
}

// Toasts are handed over in list order within one click; an empty list does nothing.
void SampleToastButton::Click() {
    for (const Ref<ToastInfoBase>& toast : _toasts)
        ToastManager::Instance().ShowToast(toast);
}

void SampleBlockButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("seconds", _seconds);
    fields("sign", _sign);
}

void SampleBlockButton::Click() {
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Custom1);
    _sign->SetActive(true);
    // Unscaled time lets the release come even while game time is slowed or stopped.
    DelayManager::Instance()->ExecuteInTimeUnscaled(_seconds, Bind(this, &SampleBlockButton::Release));
}

void SampleBlockButton::Release() {
    // The block type must match the one used in Click, or that block would stay in place.
    ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Custom1);
    _sign->SetActive(false);
}

}  // namespace throng
