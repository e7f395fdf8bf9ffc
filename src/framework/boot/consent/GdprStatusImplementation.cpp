/*
 * Gives two ways to find out whether consent must be asked for: from the ad manager once it has
 * loaded, or from the player's country. Both answer through the callback given to GetStatus.
 */
#include "framework/boot/consent/GdprStatusImplementation.h"

#include "framework/ads/AdvertisementManager.h"
#include "framework/boot/consent/GdprSettings.h"
#include "framework/device/remote/LocationRemoteSettings.h"
#include "framework/device/remote/RemoteUtils.h"

namespace throng::Gdpr {

void GdprAdvertisementStatusImplementation::Describe(Fields& fields) {
    fields("config", _config);
}

void GdprAdvertisementStatusImplementation::Initialize() {
    AdvertisementManager::SetConfig(_config);
}

Task<> GdprAdvertisementStatusImplementation::AnswerWhenAdsAreReady(Action<GdprStatus> callback) {
    // The status is read only after the wait, so the callback may come much later than GetStatus
    // returns.
    co_await AdvertisementManager::Instance().LoadingAwait();
    callback(AdvertisementManager::Instance().GetGdprStatus());
}

void GdprLocationStatusImplementation::Describe(Fields& fields) {
    fields("locationSettings", _locationSettings);
    fields("gdprCountriesSettings", _gdprCountriesSettings);
}

void GdprLocationStatusImplementation::GetStatus(Action<GdprStatus> callback) {
    // With "France" in the list, a location of "France" gives ShowPopup, while "france" or a
    // country not listed gives None.
    const auto answer = [this, callback](const GeoDataInfo& location) {
        callback(_gdprCountriesSettings->ContainsCountry(location.Country) ? GdprStatus::ShowPopup : GdprStatus::None);
    };
    RemoteUtils::GetRemoteInfo(*_locationSettings, Bind(this, answer));
}

}  // namespace throng::Gdpr
