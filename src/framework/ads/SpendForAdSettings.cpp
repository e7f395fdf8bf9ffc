/*
 * Charges a price through the ads manager, which is the default implementation for spending.
 */
#include "framework/ads/SpendForAdSettings.h"

#include "framework/ads/AdvertisementManager.h"

namespace throng {

void SpendForAdSettings::Describe(Fields& fields) {
    SpendSettingsBase::Describe(fields);
    fields("placement", _placement);
    fields("text", _text);
}

void SpendForAdSettings::TrySpendValue(Action<bool> callback, float value) {
    // The placement is set first, so that it is in place if the base call starts a video at once.
    AdvertisementManager::Instance().NextVideoPlacement = _placement;
    SpendSettingsBase::TrySpendValue(std::move(callback), value);
}

ISpendImplementation& SpendForAdSettings::DefaultImplementation() {
    return AdvertisementManager::Instance();
}

}  // namespace throng
