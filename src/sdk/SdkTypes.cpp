#include "sdk/SdkTypes.h"

#include "sdk/analytics/LocalAnalyticsSdks.h"

namespace throng {

void RegisterSdkTypes(TypeRegistry& types) {
    types.Add<LocalEventAnalyticsSdk, LocalAttributionSdk, LocalSocialSdk>();
}

}  // namespace throng
