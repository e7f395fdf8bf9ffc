/*
 * Fills the debug menu with its standard entries when the builder starts. Each entry pairs a row
 * with a callback that acts on a manager or on the device. The level list is added one frame
 * later. Choosing a level there looks its name up in the location settings and starts its creation
 * between two events.
 */
#include "framework/services/debug/MarketingBuilder.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/time/DelayManager.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "framework/services/debug/MarketingManager.h"
#include "framework/services/debug/MarketingMenuElement.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng::Marketing {

namespace {

// Replaces the whole pacing setting, so a frame rate entered here also turns vertical sync off.
// Text that is no int arrives as 0.
void LimitFrameRate(int framesPerSecond) {
    CurrentDevice().Pacing() = {.TargetFrameRate = framesPerSecond, .VSyncCount = 0};
}

// Collects the names for the level list, those of the tutorial locations first. ChooseLevel gets
// nothing but the name back, so the names must be the ones that LevelInfoByName looks for.
std::vector<std::string> LevelNames(CommonLocationsSettings& settings) {
    std::vector<std::string> names;
    for (const auto& locations : {settings.TutorialLocationInfos(), settings.LocationInfos()}) {
        for (const CommonLocationInfo& location : locations) {
            for (const CommonLevelInfo& level : location.LevelInfos)
                names.push_back(level.Name);
        }
    }
    return names;
}

}  // namespace

void MarketingBuilder::Start() {
    MarketingManager& menu = *MarketingManager::Instance();
    const Ref<ScreensManager> screens = ScreensManager::Instance();
    AdvertisementManager& ads = AdvertisementManager::Instance();

    // A toggle runs its callback while it is being added, so the default given here is also put
    // into effect: the button and the UI are shown, and the FPS counter is switched off.
    menu.AddElement<ToggleElement>("Menu button visibility",
                                   Bind(menu.GetMarketingMenuElement(), &MarketingMenuElement::SwitchVisibility), true);
    menu.AddElement<ToggleElement>("Ui visibility", Bind(screens, &ScreensManager::SetIsUiActive), true);
    menu.AddElement<FloatFieldElement>(
        "Add money", Bind(this, [](float coins) { MainMoneyHandler::Instance().AddResource(coins); }));
    menu.AddElement<FloatFieldElement>(
        "Add keys", Bind(this, [](float keys) { KeysCurrencyHandler::Instance().AddResource(keys); }));
    menu.AddElement<IntFieldElement>("Max fps", Bind(this, [](int rate) { LimitFrameRate(rate); }));
    menu.AddElement<ToggleElement>("FPS counter", Bind(screens, &ScreensManager::SetIsFpsCounterAvailable), false);
    // The default is the present state, because it is applied at once: a fixed false would enable
    // ads again whenever the menu is built.
    menu.AddElement<ToggleElement>("Ads disabling (FALSE = ENABLED)",
                                   Bind(&ads, &AdvertisementManager::SetIsAdsDisabled), ads.IsAdsDisabled());
    // Waits a frame, so that a levels manager that comes up later in this one is still found.
    DelayManager::Instance()->ExecuteInOneFrame(Bind(this, &MarketingBuilder::AddLevelChoice));
}

// Takes the request by value: the coroutine keeps its own copy, which stays valid after
// ChooseLevel has returned.
Task<> MarketingBuilder::CreateDebugLevel(CommonCreateLevelInfo createLevelInfo) {
    co_await CommonLevelsManager::Instance()->CreateLevel(std::move(createLevelInfo));
}

// The names are a snapshot of the settings that are current now, while ChooseLevel asks for the
// current settings again. Without a levels manager the menu simply gets no such entry.
void MarketingBuilder::AddLevelChoice() {
    if (!CommonLevelsManager::HasInstance())
        return;
    MarketingManager::Instance()->AddElement<EnumElement>(
        "Choose level", Bind(this, &MarketingBuilder::ChooseLevel),
        LevelNames(*CommonLevelsManager::Instance()->CurrentLocationsSettings()));
}

void MarketingBuilder::ChooseLevel(std::string name) {
    OnDebugLevelSelected.Raise();
    const auto place = CommonLevelsManager::Instance()->CurrentLocationsSettings()->LevelInfoByName(name);
    CommonCreateLevelInfo request;
    request.LocationInfo = place.Location;
    request.LevelInfo = place.Level;
    // The task is not awaited, so the event below does not wait for the level to be finished.
    CreateDebugLevel(request);
    OnDebugLevelCreated.Raise();
}

}  // namespace throng::Marketing
