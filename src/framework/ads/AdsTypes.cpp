/*
 * Adds the ads types that data files can name to the caller's registry: the manager's config, the
 * settings of both adapters, the spend settings, the condition and the interface pieces, in a
 * single call.
 */
#include "framework/ads/AdsTypes.h"

#include "framework/ads/AdsDisabledCondition.h"
#include "framework/ads/AdvertisementSettings.h"
#include "framework/ads/SpendForAdSettings.h"
#include "framework/ads/adapters/DummyAdvertisement.h"
#include "framework/ads/adapters/MediationAdvertisement.h"
#include "framework/ads/ui/BannerUiBackground.h"
#include "framework/ads/ui/TestAdButtons.h"

namespace throng {

void RegisterAdsTypes(TypeRegistry& types) {
    types.Add<AdvertisementManagerConfig, DummyAdvertisementSettings, MediationSettings, SpendForAdSettings,
              AdsDisabledCondition, BannerUiBackground, TestAdRewardedButton, TestAdInterstitialButton>();
}

}  // namespace throng
