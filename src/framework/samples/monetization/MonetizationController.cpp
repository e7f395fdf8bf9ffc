/*
 * Starts the demonstration by reaching two managers and showing the menu, then serves as the
 * target of the menu's buttons. The idle feature opens as a screen, the chest room as a popup.
 */
#include "framework/samples/monetization/MonetizationController.h"

#include "framework/idle/IdleController.h"
#include "framework/retention/missions/DailyMissionManager.h"
#include "framework/samples/monetization/MonetizationScreens.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng::Monetization::Example {

void MonetizationController::ShowIdleScreen() {
    ScreensManager::Instance()->ShowScreen<IdleMainExampleUi>();
}

void MonetizationController::ShowChestRoom() {
    ScreensManager::Instance()->ShowPopup<ExampleChestRoomScreen>();
}

void MonetizationController::Start() {
    // Both singletons are reached before the menu appears.
    DailyMission::DailyMissionManager::Instance().DummyCall();
    IdleController::Instance().DummyCall();
    ScreensManager::Instance()->ShowScreen<MonetizationUiScreen>();
}

}  // namespace throng::Monetization::Example
