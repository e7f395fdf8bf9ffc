#pragma once

#include "engine/base/Action.h"
#include "framework/analytics/AdType.h"

#include <string>

namespace throng {

/// The analytics events of an ad's life.
namespace AdvertisementReports {

/// Ads start in the loading scene, but analytics takes its configuration from the main one: this holds a report back
/// until that is there.
void WhenAnalyticsCanStart(Action<> report);

void SendAvailable(AdType adType, const std::string& placement, bool isReady);
void SendStarted(AdType adType, const std::string& placement);
void SendWatched(AdType adType, const std::string& placement, bool isSuccess, bool isClicked);

}  // namespace AdvertisementReports

}  // namespace throng
