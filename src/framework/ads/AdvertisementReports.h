#pragma once

#include "framework/analytics/AdType.h"

#include <string>

namespace throng {

/// The analytics events of an ad's life.
namespace AdvertisementReports {

void SendAvailable(AdType adType, const std::string& placement, bool isReady);
void SendStarted(AdType adType, const std::string& placement);
void SendWatched(AdType adType, const std::string& placement, bool isSuccess, bool isClicked);

}  // namespace AdvertisementReports

}  // namespace throng
