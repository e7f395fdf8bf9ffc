/*
 * Turns the stages of an ad's life into custom analytics events. The three public senders pick an
 * event name and a result text, and Send adds the fields they share and passes the event on.
 * Reports go out at once; a caller that may run before the GameManager exists wraps its report in
 * WhenAnalyticsCanStart.
 */
#include "framework/ads/AdvertisementReports.h"

#include "framework/ads/AdvertisementManager.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/time/DelayManager.h"
#include "framework/device/session/NetworkManager.h"
#include "framework/levels/GameContainer.h"
#include "framework/startup/GameManager.h"

namespace throng::AdvertisementReports {

namespace {

namespace Ads = AnalyticsKeys::Ads;

const char* TextOf(AdType adType) {
    switch (adType) {
    case AdType::Interstitial: return AdvertisementManager::InterstitialAdTypeString;
    case AdType::Rewarded: return AdvertisementManager::RewardedAdTypeString;
    default: return "";
    }
}

// The connection is read when the event is sent, not when the ad was requested. Details follow the
// four common parameters.
void Send(const char* eventName, AdType adType, const std::string& placement, const char* result,
          const AnalyticsParameters& details = {}) {
    AnalyticsParameters parameters{{Ads::Parameters::AdType, TextOf(adType)},
                                   {Ads::Parameters::Placement, placement},
                                   {Ads::Parameters::Result, result},
                                   {Ads::Parameters::Connection, NetworkManager::Instance().HasNetwork()}};
    parameters.insert(parameters.end(), details.begin(), details.end());
    AnalyticsManager::Instance().SendEvent(eventName, parameters, AnalyticsType::CustomEvents);
}

// Describes the level that is current at the time of the call, so a delayed report carries the
// level of that later moment.
AnalyticsParameters CurrentLevelParameters() {
    namespace Keys = AnalyticsKeys::Levels::Parameters;
    const CurrentLevelAnalyticsInfo level = GameContainer::Instance()->GetCurrentLevelAnalyticsInfo();
    return {{Keys::Number, level.LevelNumber}, {Keys::Level, level.LevelName},       {Keys::Count, level.LevelCount},
            {Keys::Diff, level.LevelDiff},     {Keys::Loop, level.LevelLoop},        {Keys::Random, level.LevelRandom},
            {Keys::Type, level.LevelType},     {Keys::GameMode, level.LevelGameMode}};
}

}  // namespace

void WhenAnalyticsCanStart(Action<> report) {
    // HasInstance asks without creating the GameManager, and it also serves as the condition that
    // the delayed routine waits on.
    if (GameManager::HasInstance())
        report();
    else
        DelayManager::Instance()->ExecuteCustomRoutine(&GameManager::HasInstance, std::move(report));
}

void SendAvailable(AdType adType, const std::string& placement, bool isReady) {
    using namespace Ads::AdTryShowResult;
    Send(Ads::VideoAdsAvailable, adType, placement, isReady ? Success : NotAvailable);
}

void SendStarted(AdType adType, const std::string& placement) {
    Send(Ads::VideoAdsStarted, adType, placement, Ads::AdShowedResult::Start);
}

void SendWatched(AdType adType, const std::string& placement, bool isSuccess, bool isClicked) {
    using namespace Ads::AdShowedResult;
    // A click outranks the outcome: an ad that was clicked but not completed is sent as Clicked,
    // not Canceled.
    const char* outcome = isSuccess ? Watched : Canceled;
    Send(Ads::VideoAdsWatch, adType, placement, isClicked ? Clicked : outcome, CurrentLevelParameters());
}

}  // namespace throng::AdvertisementReports
