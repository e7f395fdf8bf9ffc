/*
 * Adds the classes of the sample scenes to the type registry, with one call for each group of
 * related samples. Screens, components and assets go in alike. Small structs that are nested in a
 * screen and described through its fields, such as the gear of the characteristics sample, are not
 * listed.
 */
#include "framework/samples/FrameworkSamplesTypes.h"

#include "framework/samples/meters/CharacteristicsSampleScreen.h"
#include "framework/samples/meters/FeverSampleScreen.h"
#include "framework/samples/meters/HomingSampleScreen.h"
#include "framework/samples/meters/MeterSample.h"
#include "framework/samples/meters/ProgressionSampleScreen.h"
#include "framework/samples/meters/SuccessSample.h"
#include "framework/samples/meters/TapIdleSample.h"
#include "framework/samples/meters/WheelSample.h"
#include "framework/samples/monetization/MonetizationController.h"
#include "framework/samples/monetization/MonetizationScreens.h"
#include "framework/samples/playground/Playground.h"
#include "framework/samples/rate/RateExample.h"
#include "framework/samples/rewards/ChestPopupSample.h"
#include "framework/samples/rewards/LoginRewardSample.h"
#include "framework/samples/rewards/MissionsSample.h"
#include "framework/samples/rewards/OfflineIncomeSample.h"
#include "framework/samples/rewards/RewardSample.h"
#include "framework/samples/screens/SampleButtons.h"
#include "framework/samples/screens/SampleScreens.h"
#include "framework/samples/skins/ExampleSkins.h"
#include "framework/samples/skins/SkinBarSample.h"

namespace throng {

void RegisterFrameworkSamplesTypes(TypeRegistry& types) {
    types.Add<SampleHomeScreen, SampleListScreen, SamplePopup, SampleScreensStarter, SampleScreenButton,
              SampleToastButton, SampleBlockButton>();
    types.Add<Rate::Example::RateExampleController, Rate::Example::RateExampleControllerUi>();
    types.Add<Playground, PlaygroundLevel, PlaygroundScreen>();
    types.Add<ExampleSkinReward, ExampleSkinShopButton, ExampleSkinShopSection>();
    types.Add<SkinBarSampleScreen, SkinBarSampleStarter>();
    types.Add<RewardSample, RewardSampleScreen, MissionsSample, SampleMissionProgressButton, SampleLoginRewardButton,
              SampleChestsButton, SampleBestRewardElement>();
    types.Add<Monetization::Example::MonetizationController, Monetization::Example::MonetizationUiScreen,
              Monetization::Example::IdleMainExampleUi, Monetization::Example::ExampleChestRoomScreen>();
    types.Add<OfflineIncomeSample>();
    // MeterSample opens whichever screen class its data names, so a screen meant to be opened that
    // way is registered along with it.
    types.Add<MeterSample, FeverSampleScreen, ProgressionSampleScreen, CharacteristicsSampleScreen,
              HomingSampleScreen>();
    // The framework's wheel and slice bases are templates with pure virtual methods, so a wheel is
    // registered through concrete classes of its own, down to its configuration.
    types.Add<SampleWheel, SampleWheelSlice, SampleWheelConfiguration, WheelSampleScreen>();
    // The tap-idle sample needs both a screen and a level, because the screen has the levels
    // manager create and start a level when it opens.
    types.Add<SampleMeterStopper, SuccessSampleScreen, TapIdleSampleScreen, TapIdleSampleLevel>();
}

}  // namespace throng
