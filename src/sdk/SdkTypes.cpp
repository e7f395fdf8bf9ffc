/*
 * Adds the local SDK components to the registry in one call, PlaceholderAd among them because
 * LocalMediationSdk refers to it.
 */
#include "sdk/SdkTypes.h"

#include "sdk/ads/LocalMediationSdk.h"
#include "sdk/ads/PlaceholderAd.h"
#include "sdk/analytics/LocalAnalyticsSdks.h"
#include "sdk/online/LocalOnlineServicesSdk.h"

namespace throng {

void RegisterSdkTypes(TypeRegistry& types) {
    types.Add<LocalEventAnalyticsSdk, LocalAttributionSdk, LocalSocialSdk>();
    types.Add<LocalMediationSdk, PlaceholderAd, LocalOnlineServicesSdk>();
}

}  // namespace throng
