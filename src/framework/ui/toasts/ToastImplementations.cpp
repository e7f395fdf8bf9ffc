/*
 * Two routes that bring a toast to the screen through a popup. TryShow returns false for a toast
 * of another kind or when the popup can't be had, so that the caller can offer the toast to the
 * next route.
 */
#include "framework/ui/toasts/ToastImplementations.h"

#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/toasts/ToastInfos.h"
#include "framework/ui/toasts/ToastNotificationPopup.h"
#include "framework/ui/toasts/ToastPopup.h"

namespace throng {

std::unique_ptr<ToastManagerImplementationBase> TextualToastImplementation::Duplicate() const {
    return std::make_unique<TextualToastImplementation>();
}

bool TextualToastImplementation::TryShow(Ref<ToastInfoBase> info) {
    const Ref<TextualToastInfo> toast = info.As<TextualToastInfo>();
    if (!toast)
        return false;
    // The popup is kept after the first successful lookup; a failed lookup is repeated with the
    // next toast.
    if (!_popup)
        _popup = ScreensManager::Instance()->GetScreen<ToastPopup>();
    if (!_popup)
        return false;

    // Toasts that arrive while the popup is up go straight to its queue, without showing it again.
    if (!_popup->IsShown())
        ScreensManager::Instance()->ShowPopup(_popup);
    _popup->ShowToast(toast);
    return true;
}

std::unique_ptr<ToastManagerImplementationBase> ToastPopupImplementation::Duplicate() const {
    return std::make_unique<ToastPopupImplementation>();
}

bool ToastPopupImplementation::TryShow(Ref<ToastInfoBase> info) {
    const Ref<ToastPopupInfo> toast = info.As<ToastPopupInfo>();
    if (!toast)
        return false;
    const Ref<ScreensManager> screens = ScreensManager::Instance();
    const auto popup = screens->GetScreenByType(toast->PopupType).As<ToastNotificationPopupBase>();
    if (!popup)
        return false;

    const auto data = std::make_shared<ToastNotificationPopupInfo>();
    data->Info = info;
    screens->ShowPopup(popup, data);
    return true;
}

}  // namespace throng
