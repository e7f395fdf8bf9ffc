/*
 * Hands the demo's screens, samples and other types to a registry in a single function. Each type
 * is passed as a template argument, so the header that declares it has to be included here. The
 * function keeps no state of its own; whatever comes of the calls is held by the registry that the
 * caller passes in.
 */
#include "framework/demo/DemoTypes.h"

#include "framework/demo/SkinBarSample.h"
#include "framework/demo/meters/CharacteristicsSampleScreen.h"
#include "framework/demo/meters/FeverSampleScreen.h"
#include "framework/demo/meters/HomingSampleScreen.h"
#include "framework/demo/meters/MeterSample.h"
#include "framework/demo/meters/ProgressionSampleScreen.h"
#include "framework/demo/meters/SuccessSample.h"
#include "framework/demo/meters/TapIdleSample.h"
#include "framework/demo/meters/WheelSample.h"
#include "framework/demo/monetization/MonetizationController.h"
#include "framework/demo/monetization/MonetizationScreens.h"
#include "framework/demo/playground/Playground.h"
#include "framework/demo/rewards/ChestPopupSample.h"
#include "framework/demo/rewards/LoginRewardSample.h"
#include "framework/demo/rewards/MissionsSample.h"
#include "framework/demo/rewards/OfflineIncomeSample.h"
#include "framework/demo/rewards/RewardSample.h"
#include "framework/demo/skins/ExampleSkins.h"

namespace throng {

// Nothing here registers by itself at startup, so a caller has to run this. A new demo type needs
// its header above and its name in one of these calls.
void RegisterDemoTypes(TypeRegistry& types) {
    types.Add<Playground, PlaygroundLevel, PlaygroundScreen>();
    types.Add<ExampleSkinReward, ExampleSkinShopButton, ExampleSkinShopSection>();
    types.Add<SkinBarSampleScreen, SkinBarSampleStarter>();
    types.Add<RewardSample, RewardSampleScreen, MissionsSample, SampleMissionProgressButton, SampleLoginRewardButton,
              SampleChestsButton, SampleBestRewardElement>();
    // These three live in a nested namespace and so are written with their full path.
    types.Add<Monetization::Example::MonetizationController, Monetization::Example::MonetizationUiScreen,
              Monetization::Example::IdleMainExampleUi>();
    types.Add<OfflineIncomeSample>();
    types.Add<MeterSample, FeverSampleScreen, ProgressionSampleScreen, CharacteristicsSampleScreen,
              HomingSampleScreen>();
    types.Add<SampleWheel, SampleWheelSlice, SampleWheelConfiguration, WheelSampleScreen>();
    types.Add<SampleMeterStopper, SuccessSampleScreen, TapIdleSampleScreen, TapIdleSampleLevel>();
}

}  // namespace throng
