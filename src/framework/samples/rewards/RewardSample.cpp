/*
 * Shows the shared screen with the result of ScreenInfo, null unless overridden.
 */
#include "framework/samples/rewards/RewardSample.h"

#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void RewardSample::Start() {
    ScreensManager::Instance()->ShowScreen<RewardSampleScreen>(ScreenInfo());
}

}  // namespace throng
