/*
 * Declares a mediation SDK that runs inside the game, with one slot for each ad format. The load
 * and show calls only start routines and return at once, so their outcome arrives later through
 * the slot's events. The unit names are compared with the one last loaded, and the flags in
 * Conduct decide whether loads fill, displays fail and reports repeat.
 */
#pragma once

#include "framework/ads/adapters/MediationSdk.h"

namespace throng {

class PlaceholderAd;

/// Stands in for the mediation SDK with placeholders. It needs no key and no network, and its data can make it
/// misbehave as a real one does.
class LocalMediationSdk final : public MediationSdk {
public:
    struct Conduct {
        bool HasFill = true;
        bool FailsToDisplay = false;
        bool ReportsTwice = false;
    };

    void Describe(Fields& fields) override;
    // Takes effect on routines already waiting too, since they read the conduct after their wait.
    void SetConduct(Conduct conduct) { _conduct = conduct; }

    void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
    bool HasUserConsent() const { return _hasUserConsent; }
    void SetIsAgeRestrictedUser(bool isRestricted) override { _isAgeRestrictedUser = isRestricted; }
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override { StartRoutine(Initialize()); }
    void ShowMediationDebugger() override;
    std::string CountryCode() const override { return _countryCode; }

    // The routines take the unit by value, since they outlive the caller's string.
    void LoadInterstitial(const std::string& unit) override { StartRoutine(Load(_interstitial, unit)); }
    bool IsInterstitialReady(const std::string& unit) const override { return _interstitial.Holds(unit); }
    void ShowInterstitial(const std::string& unit) override { StartRoutine(Display(_interstitial, unit)); }

    void LoadRewardedAd(const std::string& unit) override { StartRoutine(Load(_rewarded, unit)); }
    bool IsRewardedAdReady(const std::string& unit) const override { return _rewarded.Holds(unit); }
    void ShowRewardedAd(const std::string& unit) override { StartRoutine(Display(_rewarded, unit)); }

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, Color color) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    float AdaptiveBannerHeight() const override;

private:
    /// One format of ad, which holds at most one loaded ad.
    struct Slot {
        enum class Status { Empty, Loading, Loaded };

        // A reference to the base class's events, so each slot must be given its events when it is
        // made, and cannot be assigned afterwards.
        AdEvents& Reports;
        Ref<PlaceholderAd> Placeholder{};
        float Revenue = 0;  ///< What each showing pays.
        Status State = Status::Empty;
        // Written when a load starts and kept after the ad is used up, which is why Holds asks for
        // the Loaded state as well.
        std::string Unit{};

        // An ad loaded for one unit does not answer for another.
        bool Holds(const std::string& unit) const { return State == Status::Loaded && unit == Unit; }
    };

    void OnCreate() override;
    Routine Initialize();
    Routine Load(Slot& slot, std::string unit);
    Routine Display(Slot& slot, std::string unit);
    Routine KeepBannerFresh(std::string unit);
    void OnClosed(const Slot& slot, bool wasPlayedToEnd) const;
    void Report(const Event<>& report) const;
    void Pay(const Slot& slot) const;

    // Real seconds.
    float _initializeDelay = 0.3f;
    float _loadDelay = 0.5f;
    float _bannerRefreshSeconds = 30;

    // Loads fill and displays succeed unless the data or SetConduct says otherwise.
    Conduct _conduct;
    std::string _countryCode = "US";
    std::string _networkName = "placeholder";
    Slot _interstitial{Interstitial};
    Slot _rewarded{Rewarded};
    Slot _banner{Banner};

    // Set once the initialize delay has passed; until then loads end in failure and the banner
    // loop waits.
    bool _isInitialized = false;
    bool _hasUserConsent = false;
    bool _isAgeRestrictedUser = false;
};

}  // namespace throng
