/*
 * Shows the home screen, then makes the frame counter available through the same manager.
 */
#include "framework/samples/screens/SampleScreens.h"

#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void SampleScreensStarter::Start() {
    ScreensManager::Instance()->ShowScreen<SampleHomeScreen>();
    ScreensManager::Instance()->SetIsFpsCounterAvailable(true);
}

}  // namespace throng
