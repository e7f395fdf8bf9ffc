#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace throng {

/// What the game needs of the ad-mediation SDK. An ad is named by the identifier of its unit.
class MediationSdk : public Component {
public:
    enum class BannerPosition { BottomCenter, Centered, TopCenter };

    /// The banner's extra parameter that holds the seconds between two of its ads.
    static constexpr const char* RefreshParameter = "ad_refresh_seconds";

    struct AdInfo {
        std::string AdUnitIdentifier;
        std::string NetworkName;
        std::string Placement;
        double Revenue = 0;  ///< In US dollars; negative when it is not known.
    };

    /// The reports on one format of ad. Any of them may come more than once.
    struct AdEvents {
        Event<> OnLoaded;
        Event<> OnLoadFailed;
        Event<> OnDisplayed;
        Event<> OnDisplayFailed;
        Event<> OnClicked;
        Event<> OnRewardReceived;
        Event<> OnHidden;
        Event<const AdInfo&> OnRevenuePaid;
    };

    Event<> OnSdkInitialized;
    AdEvents Interstitial;
    AdEvents Rewarded;
    AdEvents Banner;
    AdEvents MediumRectangle;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual std::string CountryCode() const = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    /// From then on the SDK loads and refreshes the banner by itself.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    /// In screen pixels, for a banner as wide as the screen.
    virtual float AdaptiveBannerHeight() const = 0;
};

}  // namespace throng
