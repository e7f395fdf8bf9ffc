#pragma once

#include "engine/base/Task.h"
#include "engine/scene/Asset.h"
#include "framework/ads/AdvertisementImplemantationBase.h"

namespace throng {

class AdvertisementManagerConfig;
class LocationRemoteSettings;

namespace Gdpr {

class GdprCountriesSettings;

/// Knows whether this player must be asked for consent.
class GdprStatusImplementation : public Asset {
public:
    virtual void Initialize() {}
    /// Answers once, possibly in a later frame.
    virtual void GetStatus(Action<GdprStatus> callback) = 0;
};

/// Asks the ad SDK, which it starts if need be.
class GdprAdvertisementStatusImplementation : public GdprStatusImplementation {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void GetStatus(Action<GdprStatus> callback) override { AnswerWhenAdsAreReady(std::move(callback)); }

private:
    Task<> AnswerWhenAdsAreReady(Action<GdprStatus> callback);

    Ref<AdvertisementManagerConfig> _config;
};

/// Goes by the player's country.
class GdprLocationStatusImplementation : public GdprStatusImplementation {
public:
    void Describe(Fields& fields) override;
    void GetStatus(Action<GdprStatus> callback) override;

private:
    Ref<LocationRemoteSettings> _locationSettings;
    Ref<GdprCountriesSettings> _gdprCountriesSettings;
};

}  // namespace Gdpr

}  // namespace throng
