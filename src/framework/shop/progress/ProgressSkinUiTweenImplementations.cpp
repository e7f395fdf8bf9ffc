/*
 * Holds the ways in which a full bar can end. The controller passes StartComplete an action that
 * finishes the show: the base runs it at once, the button version keeps it until the player takes
 * or skips the skin, and the screen version hands it to a popup. Taking and skipping go back
 * through the controller, so its events are raised whichever way is used.
 */
#include "framework/shop/progress/ProgressSkinUiTweenImplementations.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/shop/progress/CommonProgressSkinScreen.h"
#include "framework/shop/progress/ProgressSkinUiTweenController.h"
#include "framework/ui/screens/ScreensManager.h"

#include <utility>

namespace throng {

void ProgressSkinUiTweenImplementation::StartComplete(Action<> action, bool isInvoke) {
    if (isInvoke)
        action();
}

void ProgressSkinUiImplementationWithButtons::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("addSkinButton", _addSkinButton);
    fields("skipButton", _skipButton);
}

void ProgressSkinUiImplementationWithButtons::Show() {
    // Both buttons are required. AddUnique keeps a repeated Show from making one click count
    // twice.
    _addSkinButton->OnClick.AddUnique(Bind(this, &ProgressSkinUiImplementationWithButtons::OnAddSkinClicked));
    _skipButton->OnClick.AddUnique(Bind(this, &ProgressSkinUiImplementationWithButtons::OnSkipClicked));
}

void ProgressSkinUiImplementationWithButtons::Hide() {
    _addSkinButton->OnClick -= Bind(this, &ProgressSkinUiImplementationWithButtons::OnAddSkinClicked);
    _skipButton->OnClick -= Bind(this, &ProgressSkinUiImplementationWithButtons::OnSkipClicked);
    // An ending that the player did not choose is dropped with its show.
    _completeCallback = nullptr;
}

void ProgressSkinUiImplementationWithButtons::StartComplete(Action<> action, bool /*isInvoke*/) {
    // Ignores isInvoke, since the ending has to wait for a button.
    _completeCallback = std::move(action);
}

void ProgressSkinUiImplementationWithButtons::Complete() {
    // The member is emptied before the call, so the action runs once, and a Hide or a new
    // StartComplete that it leads to does not touch the action being run.
    std::exchange(_completeCallback, nullptr)();
}

void ProgressSkinUiImplementationWithButtons::OnAddSkinClicked() {
    AdvertisementManager::Instance().ShowVideo(Bind(this, &ProgressSkinUiImplementationWithButtons::OnVideoEnded),
                                               Controller()->AddSkinAdPlacement());
}

void ProgressSkinUiImplementationWithButtons::OnVideoEnded(bool isWatched) {
    if (!isWatched)
        return;
    // Must come before Complete, which may lead to the controller's Hide; by then the skin would
    // be gone and CollectReward would do nothing.
    Controller()->CollectReward();
    Complete();
}

void ProgressSkinUiImplementationWithButtons::OnSkipClicked() {
    Controller()->SkipReward();
    Complete();
}

void ProgressSkinUiImplementationWithScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressSkinScreen", _progressSkinScreen);
}

void ProgressSkinUiImplementationWithScreen::StartComplete(Action<> action, bool /*isInvoke*/) {
    const auto info = std::make_shared<CommonProgressSkinScreenInfo>();
    info->Reward = Controller()->Reward();
    // The popup now owns the moment of completion, so isInvoke is ignored here too.
    info->CompleteCallback = std::move(action);
    info->CollectCallback = Bind(Controller(), &ProgressSkinUiTweenController::CollectReward);
    info->SkipCallback = Bind(Controller(), &ProgressSkinUiTweenController::SkipReward);
    ScreensManager::Instance()->ShowPopup(_progressSkinScreen, info);
}

}  // namespace throng
