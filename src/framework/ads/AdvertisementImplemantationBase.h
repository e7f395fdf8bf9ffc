#pragma once

#include "engine/base/Event.h"

namespace throng {

class AdvertisementSettingsBase;

namespace Gdpr {

/// Whether the player must be asked for consent.
enum class GdprStatus { None, ShowPopup };

}  // namespace Gdpr

/// The adapter of one ad SDK. Initialize and each show call their callback exactly once.
class AdvertisementImplemantationBase : public Tracked {
public:
    Event<> OnBannerLoaded;
    Event<> OnRewardLoaded;
    /// A video that was ready could not be played. One that the player closes early does not raise it.
    Event<> OnVideoDisplayFailed;

    virtual bool IsVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsBannerReady() const = 0;
    // Of the ad that is showing, or that was shown last.
    virtual bool IsRewardedVideoClicked() const = 0;
    virtual bool IsInterstitialClicked() const = 0;
    virtual bool IsBannerClicked() const = 0;
    virtual float BannerHeight() const = 0;
    virtual Gdpr::GdprStatus GetGdprStatus() const = 0;

    /// Calls back, in a later frame, when ads may be loaded.
    virtual void Initialize(const AdvertisementSettingsBase& settings, Action<> callback) = 0;
    virtual void BannerInitialize() = 0;
    virtual void ShowVideo(Action<bool> callback) = 0;
    virtual void ShowInterstitial(Action<bool> callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

protected:
    void InvokeLoadBannerEvent() const { OnBannerLoaded.Raise(); }
    void InvokeLoadRewardEvent() const { OnRewardLoaded.Raise(); }
};

}  // namespace throng
