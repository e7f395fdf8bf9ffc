#pragma once

#include "framework/ads/AdvertisementSettings.h"
#include "framework/analytics/AdType.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/core/time/Timer.h"
#include "framework/economy/prices/ISpendImplementation.h"
#include "framework/ui/UiAdvertisement.h"

#include <memory>
#include <string>

namespace throng {

/// The one place to ask for ads. It paces interstitials, keeps ads loaded, blocks the interface and pauses the sound
/// for the length of a request, and reports each one to analytics. It is also the way of paying with a video.
class AdvertisementManager : public Singleton<AdvertisementManager>,
                             public ISpendImplementation,
                             public IUiAdvertisementSource {
public:
    static constexpr const char* DebugTag = "AdvertisementManager: ";
    static constexpr float MinBannerSize = 50;
    static constexpr const char* InterstitialAdTypeString = "interstitial";
    static constexpr const char* RewardedAdTypeString = "rewarded";

    /// Used once, by the next video request that names no placement.
    std::string NextVideoPlacement;

    Event<bool> OnAdsDisablingChanged;
    Event<const BannerShowInfo&> OnBannerStateChanged;
    /// Raised once, when the SDK is ready.
    Event<> OnInitialized;
    /// The same, for listeners that must not create the manager.
    static Event<>& OnStaticInitialized();

    /// Unless it is set before the manager's first use, it is taken from the GameManager.
    static Ref<AdvertisementManagerConfig> Config();
    static void SetConfig(Ref<AdvertisementManagerConfig> config);

    void Initialize() override;
    /// Completes when the SDK is ready.
    Task<> LoadingAwait() override;
    bool IsInitialized() const { return _initializeTask.IsSet(); }

    bool IsVideoReady() const override { return _currentAdvertisement->IsVideoReady(); }
    Rect AvoidBanner(const Rect& area) const override;

    bool CanSpendValue(float) const override { return IsVideoReady(); }
    void TrySpendValue(Action<bool> callback, float value) override;

    /// The callback learns whether the reward was earned. Neither the ad lock nor IsAdsDisabled stops a video.
    virtual void ShowVideo(Action<bool> showCallback, std::string placement);
    /// The callback gets false at once when pacing forbids it or none is ready, and otherwise true.
    virtual void ShowInterstitial(std::string placement, Action<bool> callback);
    /// Keeps trying until a banner is ready or HideBanner is called.
    virtual void ShowBanner(const std::string& placement = {});
    virtual void HideBanner();
    virtual bool TryShowBanner(const std::string& placement);
    virtual void ShowNoVideo();
    virtual void ShowNoInternet();
    virtual void AdShowStarted(AdType adType, const std::string& placement);
    virtual void AdShowed(AdType adType, const std::string& placement, bool isSuccess, bool isClicked);

    /// Keeps interstitials away for a while, in place of any lock that is running.
    void AddAdLocker();
    void AddAdLocker(float seconds);

    // Each asks for an ad if none is ready. Videos and interstitials are then asked for again every few seconds.
    void TryLoadVideo(bool isForce);
    void TryLoadInterstitial(bool isForce);
    void TryLoadBanner(bool isForce);
    void TryLoadAll(bool isForce);

    bool IsAdsDisabled() const;
    void SetIsAdsDisabled(bool isDisabled);
    virtual int CompletedLevelsCount() const;
    bool HasInternet() const;
    bool IsVideoAdAvailable() const { return IsVideoReady() && HasInternet(); }
    bool CanShowAd() const { return !IsAdLockRunning() && !IsAdsDisabled(); }
    Gdpr::GdprStatus GetGdprStatus() const { return _currentAdvertisement->GetGdprStatus(); }
    /// In screen pixels, whether or not a banner is showing.
    float BannerHeight() const;

    const AdvertisementSettingsBase& Settings() const { return *_settings; }
    AdvertisementImplemantationBase& CurrentAdvertisement() const { return *_currentAdvertisement; }
    const BannerShowInfo& CurrentBannerInfo() const { return _currentBannerInfo; }

private:
    using Countdown = std::unique_ptr<CustomUpdate::Timer>;

    void ChooseAdapter();
    void OnAdapterInitialized();
    void OnBannerLoaded();
    void OnNetworkChanged(bool hasNetwork);
    void ReportUnfinishedAd();

    void FailVideo(const std::string& placement, const Action<bool>& callback);
    void FinishVideo(const std::string& placement, bool isSuccess, const Action<bool>& callback);
    void FinishInterstitial(const std::string& placement, bool isSuccess, const Action<bool>& callback);
    void LogInterstitialRequest(const std::string& placement) const;
    bool IsAdLockRunning() const { return _adLockerTimer && _adLockerTimer->IsRunning(); }
    bool HasEnoughLevels() const { return CompletedLevelsCount() >= _config->LevelsCountToShowInters(); }

    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... arguments) const {
        if (_settings->UseDebug)
            Log::Info("{}{}", DebugTag, fmt::format(format, std::forward<Args>(arguments)...));
    }

    Ref<AdvertisementManagerConfig> _config;
    Ref<AdvertisementSettingsBase> _settings;
    Ref<AdvertisementImplemantationBase> _currentAdvertisement;
    // These stand in for what the data leaves out.
    std::unique_ptr<AdvertisementManagerConfig> _defaultConfig;
    std::unique_ptr<AdvertisementSettingsBase> _dummySettings;

    BannerShowInfo _currentBannerInfo;
    Countdown _adLockerTimer;
    Countdown _interstitialLoadTimer;
    Countdown _rewardedVideoLoadTimer;
    Countdown _bannerLoadingTimer;
    Signal _initializeTask;
    bool _isVideoAdNotAvailableEventSent = false;
    bool _shouldShowBanner = true;
};

}  // namespace throng
