#pragma once

#include "engine/scene/Asset.h"
#include "framework/ads/AdvertisementImplemantationBase.h"
#include "framework/ads/BannerShowInfo.h"
#include "framework/core/values/MultiPlatformInfo.h"

#include <memory>

namespace throng {

/// The asset that makes, and then keeps, one ad adapter.
class AdvertisementSettingsBase : public Asset {
public:
    bool UseDebug = false;
    bool ShouldShowBannerOnLoad = false;
    float BannerLoadingDelay = 30;  ///< Real seconds from the manager's creation.
    Color BannerBackgroundColor;
    CommonBannerHeightLocation BannerHeightLocation = CommonBannerHeightLocation::Bottom;
    float BannerHeightRatio = 0.1f;  ///< The banner's share of the screen's height.

    void Describe(Fields& fields) override;

    /// Null when the settings make no adapter.
    Ref<AdvertisementImplemantationBase> Implementation();

private:
    virtual std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() const = 0;

    std::unique_ptr<AdvertisementImplemantationBase> _implementation;
};

using MultiPlatformAdvertisementSettings = MultiPlatformInfo<Ref<AdvertisementSettingsBase>>;

/// Which ad SDK is used, and how often interstitials may interrupt the player.
class AdvertisementManagerConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    const MultiPlatformAdvertisementSettings& PlatformSettings() const { return _platformSettings; }
    Ref<AdvertisementSettingsBase> Settings() const { return _platformSettings.AndroidValue(); }
    /// Real seconds without an interstitial after any ad.
    float TimeBetweenAds() const { return _timeBetweenAds; }
    int LevelsCountToShowInters() const { return _levelsCountToShowInters; }
    /// Real seconds without an interstitial after the game starts.
    float StartAdLockDuration() const { return _startAdLockDuration; }

private:
    MultiPlatformAdvertisementSettings _platformSettings;
    float _timeBetweenAds = 30;
    int _levelsCountToShowInters = 2;
    float _startAdLockDuration = 0;
};

}  // namespace throng
