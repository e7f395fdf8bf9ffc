/*
 * Waits for the animation event that says the screen is covered, then hides itself and calls back.
 * It is subscribed to that event from Show to Hide.
 */
#include "game/screens/TransitionPopup.h"

#include "framework/ui/screens/ScreensManager.h"
#include "game/settings/GameKeys.h"

namespace throng {

void TransitionPopup::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    // Null if the data is of another type; the popup then leaves without calling back.
    _currentShowInfo = std::dynamic_pointer_cast<TransitionPopupShowInfo>(data);
}

void TransitionPopup::Show() {
    PopupBase::Show();
    EventsManager::Instance().Subscribe(AnimationEventKeys::TransitionAnimationShowed, this);
}

void TransitionPopup::OnEvent(std::string_view key, EventArguments) {
    if (key != AnimationEventKeys::TransitionAnimationShowed)
        return;
    ScreensManager::Instance()->HidePopup(this);
    // The local copy keeps the info alive during the callback, even if that shows this popup again
    // with new data.
    if (const auto info = _currentShowInfo)
        info->ShowCallback();
}

void TransitionPopup::Hide() {
    PopupBase::Hide();
    EventsManager::Instance().Unsubscribe(AnimationEventKeys::TransitionAnimationShowed, this);
}

}  // namespace throng
