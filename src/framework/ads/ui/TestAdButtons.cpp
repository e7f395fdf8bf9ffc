/*
 * Shows an ad on each click under the button's own placement.
 */
#include "framework/ads/ui/TestAdButtons.h"

#include "framework/ads/AdvertisementManager.h"

namespace throng {

void TestAdButtonBase::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("placement", _placement);
}

void TestAdRewardedButton::Click() {
    TestAdButtonBase::Click();
    // Null because the result is not used; ShowInterstitial takes the same two arguments in the
    // opposite order.
    AdvertisementManager::Instance().ShowVideo(nullptr, Placement());
}

void TestAdInterstitialButton::Click() {
    TestAdButtonBase::Click();
    AdvertisementManager::Instance().ShowInterstitial(Placement(), nullptr);
}

}  // namespace throng
