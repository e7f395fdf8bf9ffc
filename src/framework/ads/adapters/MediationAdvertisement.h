/*
 * Declares the settings and the adapter for ad mediation. The settings asset creates the adapter
 * and is later passed to its Initialize, which keeps a reference to it; the adapter then reads the
 * unit identifiers from the asset at each call. Initialize must come before the readiness, load
 * and show calls, because it sets the SDK object they use.
 */
#pragma once

#include "framework/ads/AdvertisementSettings.h"
#include "framework/ads/adapters/MediationSdk.h"

namespace throng {

// Holds the SDK template, its key and one unit identifier for each format that the adapter shows.
class MediationSettings : public AdvertisementSettingsBase {
public:
    // Instantiated in Initialize; when it is null no adapter is made.
    Ref<MediationSdk> SdkTemplate;
    MediationSdk::BannerPosition BannerPosition = MediationSdk::BannerPosition::BottomCenter;
    std::string MediationSdkKey;
    // This and the rewarded identifier go to the SDK as they stand; only the banner's is checked
    // for length.
    std::string InterstitialAdUnitId = "0";
    std::string RewardedAdUnitId = "0";
    std::string BannerAdUnitId = "0";
    int BannerRefreshRate = 10;  ///< Seconds; 0 leaves it to the SDK.

    void Describe(Fields& fields) override;

private:
    std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() const override;
};

/// Drives the ad-mediation SDK. The first report that settles a show completes it, so an interstitial is complete as
/// soon as it is displayed.
class MediationAdvertisement : public AdvertisementImplemantationBase {
public:
    /// A banner's unit needs a longer identifier than this.
    static constexpr std::size_t AdUnitMinLength = 10;

    bool IsVideoReady() const override { return _sdk->IsRewardedAdReady(_mediationSettings->RewardedAdUnitId); }
    bool IsInterstitialReady() const override {
        return _sdk->IsInterstitialReady(_mediationSettings->InterstitialAdUnitId);
    }
    // Follows the latest load report, so it can turn false again after having been true.
    bool IsBannerReady() const override { return _isBannerReady; }
    // Stays true after the video has ended, until the next ShowVideo clears it.
    bool IsRewardedVideoClicked() const override { return _isRewardedVideoClicked; }
    bool IsInterstitialClicked() const override { return _isInterstitialClicked; }
    // Banner clicks are not listened to.
    bool IsBannerClicked() const override { return false; }
    float BannerHeight() const override { return _sdk->AdaptiveBannerHeight(); }
    Gdpr::GdprStatus GetGdprStatus() const override { return Gdpr::GdprStatus::None; }

    /// The settings must be MediationSettings.
    void Initialize(const AdvertisementSettingsBase& settings, Action<> callback) override;
    void BannerInitialize() override;
    void ShowVideo(Action<bool> callback) override;
    void ShowInterstitial(Action<bool> callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadVideo() override { _sdk->LoadRewardedAd(_mediationSettings->RewardedAdUnitId); }
    void LoadInterstitial() override { _sdk->LoadInterstitial(_mediationSettings->InterstitialAdUnitId); }
    // Nothing to do, as the SDK loads the banner by itself once it is created.
    void LoadBanner() override {}
    void OnApplicationPause(bool) override {}

private:
    void ListenToInterstitials();
    void ListenToVideos();
    void OnSdkInitialized();
    void OnRevenuePaid(const MediationSdk::AdInfo& ad);

    Ref<MediationSdk> _sdk;
    Ref<const MediationSettings> _mediationSettings;
    Action<> _initializeCallback;
    // There is one pending callback for each format, so a video and an interstitial settle
    // independently.
    Action<bool> _rewardedVideoCallback;
    Action<bool> _interstitialCallback;
    bool _isRewardedVideoClicked = false;
    bool _isInterstitialClicked = false;
    bool _isBannerReady = false;
    // Set by BannerInitialize from whether the identifier is empty, not from whether a banner has
    // loaded.
    bool _hasBannerUnit = false;
};

}  // namespace throng
