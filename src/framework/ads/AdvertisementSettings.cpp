/*
 * Maps the ad settings to their data file keys and creates the adapter on demand. Fields that a
 * settings class adds need their own entries.
 */
#include "framework/ads/AdvertisementSettings.h"

namespace throng {

void AdvertisementSettingsBase::Describe(Fields& fields) {
    fields("useDebug", UseDebug);
    fields("shouldShowBannerOnLoad", ShouldShowBannerOnLoad);
    fields("bannerLoadingDelay", BannerLoadingDelay);
    fields("bannerBackgroundColor", BannerBackgroundColor);
    fields("bannerHeightLocation", BannerHeightLocation);
    fields("bannerHeightRatio", BannerHeightRatio);
}

// Made on the first call and owned by the settings afterwards. A null result is not remembered, so
// the next call tries again.
Ref<AdvertisementImplemantationBase> AdvertisementSettingsBase::Implementation() {
    if (!_implementation)
        _implementation = NewImplementation();
    return _implementation.get();
}

void AdvertisementManagerConfig::Describe(Fields& fields) {
    fields("platformSettings", _platformSettings);
    fields("timeBetweenAds", _timeBetweenAds);
    fields("levelsCountToShowInters", _levelsCountToShowInters);
    fields("startAdLockDuration", _startAdLockDuration);
}

}  // namespace throng
