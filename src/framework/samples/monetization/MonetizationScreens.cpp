/*
 * Connects the menu and the feature screens. The menu's clicks go to MonetizationController, which
 * opens a feature; a feature's close button shows the menu again. Menu handlers are attached in
 * Create, while the close handler comes and goes with Show and Hide.
 */
#include "framework/samples/monetization/MonetizationScreens.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/idle/IdleController.h"
#include "framework/samples/monetization/MonetizationController.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng::Monetization::Example {

void MonetizationUiScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("idleButton", _idleButton);
    fields("dailyMissionsButton", _dailyMissionsButton);
    fields("chestRoomButton", _chestRoomButton);
    fields("chooseRewardButton", _chooseRewardButton);
    fields("progressButton", _progressButton);
    fields("rewardsButton", _rewardsButton);
}

void MonetizationUiScreen::Create() {
    ScreenBase::Create();
    const Ref<MonetizationController> controller = MonetizationController::Instance();
    _idleButton->OnClick += Bind(controller, &MonetizationController::ShowIdleScreen);
    _chestRoomButton->OnClick += Bind(controller, &MonetizationController::ShowChestRoom);
}

void MonetizationBaseScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("closeButton", _closeButton);
}

void MonetizationBaseScreen::Show() {
    ScreenBase::Show();
    // AddUnique keeps one handler even if Show runs twice without a Hide between, so a click goes
    // back once.
    _closeButton->OnClick.AddUnique(Bind(this, &MonetizationBaseScreen::BackToMenu));
}

void MonetizationBaseScreen::Hide() {
    ScreenBase::Hide();
    // Removal relies on this binding comparing equal to the one made in Show, so both must name
    // the same object and method.
    _closeButton->OnClick -= Bind(this, &MonetizationBaseScreen::BackToMenu);
}

void MonetizationBaseScreen::BackToMenu() {
    ScreensManager::Instance()->ShowScreen<MonetizationUiScreen>();
}

void IdleMainExampleUi::Show() {
    // The base runs first, so the close button already works when the income popup is considered.
    MonetizationBaseScreen::Show();
    IdleController::Instance().CheckIdlePopup();
}

}  // namespace throng::Monetization::Example
