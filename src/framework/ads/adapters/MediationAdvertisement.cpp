/*
 * Turns the mediation SDK's reports into the callbacks and load events of an ad adapter.
 * Initialize makes the SDK object from its template, passes on consent and key, and attaches the
 * listeners. A show stores its callback and asks the SDK for the ad, and the first report that
 * settles the show uses the callback up. ShowBanner and HideBanner do nothing until
 * BannerInitialize has found a unit. Revenue reports go on to analytics.
 */
#include "framework/ads/adapters/MediationAdvertisement.h"

#include "engine/scene/Objects.h"
#include "framework/ads/AdvertisementReports.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/levels/statistics/StatisticsManager.h"

namespace throng {

void MediationSettings::Describe(Fields& fields) {
    AdvertisementSettingsBase::Describe(fields);
    fields("sdkTemplate", SdkTemplate);
    fields("bannerPosition", BannerPosition);
    fields("mediationSdkKey", MediationSdkKey);
    fields("interstitialAdUnitId", InterstitialAdUnitId);
    fields("rewardedAdUnitId", RewardedAdUnitId);
    fields("bannerAdUnitId", BannerAdUnitId);
    fields("bannerRefreshRate", BannerRefreshRate);
}

std::unique_ptr<AdvertisementImplemantationBase> MediationSettings::NewImplementation() const {
    // Without a template there is no SDK to drive, so the caller gets null.
    return SdkTemplate ? std::make_unique<MediationAdvertisement>() : nullptr;
}

void MediationAdvertisement::Initialize(const AdvertisementSettingsBase& settings, Action<> callback) {
    _isBannerReady = false;
    _initializeCallback = std::move(callback);
    // Settings of another kind give null here, which the next line would dereference.
    _mediationSettings = dynamic_cast<const MediationSettings*>(&settings);
    _sdk = Instantiate(_mediationSettings->SdkTemplate);
    KeepAcrossScenes(_sdk->Object());

    // Consent is read only here, so a later change does not reach the SDK through this class.
    _sdk->SetHasUserConsent(StatisticsManager::Instance().IsAcceptedConsentFlow);
    _sdk->SetIsAgeRestrictedUser(false);
    // Attached before InitializeSdk, so that a report made during that call is not missed.
    _sdk->OnSdkInitialized += Bind(this, &MediationAdvertisement::OnSdkInitialized);
    _sdk->SetSdkKey(_mediationSettings->MediationSdkKey);
    _sdk->InitializeSdk();

    ListenToInterstitials();
    ListenToVideos();
    for (MediationSdk::AdEvents* format : {&_sdk->Interstitial, &_sdk->Rewarded, &_sdk->Banner, &_sdk->MediumRectangle})
        format->OnRevenuePaid += Bind(this, &MediationAdvertisement::OnRevenuePaid);
}

void MediationAdvertisement::ListenToInterstitials() {
    MediationSdk::AdEvents& reports = _sdk->Interstitial;
    const Action<> fail = Bind(this, [this] { CallOnce(_interstitialCallback, false); });
    reports.OnDisplayed += Bind(this, [this] { CallOnce(_interstitialCallback, true); });
    reports.OnDisplayFailed += fail;
    // After OnDisplayed the callback is used up, so hiding the ad then reports nothing more.
    reports.OnHidden += fail;
    reports.OnClicked += Bind(this, [this] { _isInterstitialClicked = true; });
}

void MediationAdvertisement::ListenToVideos() {
    MediationSdk::AdEvents& reports = _sdk->Rewarded;
    const Action<> fail = Bind(this, [this] { CallOnce(_rewardedVideoCallback, false); });
    reports.OnLoaded += Bind(this, [this] { InvokeLoadRewardEvent(); });
    reports.OnRewardReceived += Bind(this, [this] { CallOnce(_rewardedVideoCallback, true); });
    // Subscribed ahead of fail, which uses up the callback that this handler tests for.
    reports.OnDisplayFailed += Bind(this, [this] {
        if (_rewardedVideoCallback)
            OnVideoDisplayFailed.Raise();
    });
    reports.OnDisplayFailed += fail;
    // A video hidden before its reward arrives gives false; after the reward this changes nothing.
    reports.OnHidden += fail;
    reports.OnClicked += Bind(this, [this] { _isRewardedVideoClicked = true; });
}

void MediationAdvertisement::OnSdkInitialized() {
    CallOnce(_initializeCallback);
    if (_mediationSettings->UseDebug)
        _sdk->ShowMediationDebugger();
}

void MediationAdvertisement::BannerInitialize() {
    const std::string& unit = _mediationSettings->BannerAdUnitId;
    _hasBannerUnit = !unit.empty();
    // The default "0" has one character, so no banner is created for it and IsBannerReady stays
    // false.
    if (unit.size() <= AdUnitMinLength)
        return;

    // Attached before CreateBanner, since the SDK loads by itself from then on.
    _sdk->Banner.OnLoaded += Bind(this, [this] {
        _isBannerReady = true;
        InvokeLoadBannerEvent();
    });
    // A failed load withdraws readiness until the next one succeeds.
    _sdk->Banner.OnLoadFailed += Bind(this, [this] { _isBannerReady = false; });
    _sdk->CreateBanner(unit, _mediationSettings->BannerPosition);
    _sdk->SetBannerBackgroundColor(unit, _mediationSettings->BannerBackgroundColor);
    // A rate of 10 is passed on as the text "10"; with 0 or less the parameter is not set.
    if (const int seconds = _mediationSettings->BannerRefreshRate; seconds > 0)
        _sdk->SetBannerExtraParameter(unit, MediationSdk::RefreshParameter, std::to_string(seconds));
}

void MediationAdvertisement::ShowVideo(Action<bool> callback) {
    _isRewardedVideoClicked = false;
    // Stored before the SDK is called, so that a failure reported at once still finds it.
    _rewardedVideoCallback = std::move(callback);
    _sdk->ShowRewardedAd(_mediationSettings->RewardedAdUnitId);
}

void MediationAdvertisement::ShowInterstitial(Action<bool> callback) {
    _isInterstitialClicked = false;
    _interstitialCallback = std::move(callback);
    _sdk->ShowInterstitial(_mediationSettings->InterstitialAdUnitId);
}

void MediationAdvertisement::ShowBanner() {
    if (_hasBannerUnit)
        _sdk->ShowBanner(_mediationSettings->BannerAdUnitId);
}

void MediationAdvertisement::HideBanner() {
    if (_hasBannerUnit)
        _sdk->HideBanner(_mediationSettings->BannerAdUnitId);
}

void MediationAdvertisement::OnRevenuePaid(const MediationSdk::AdInfo& ad) {
    // A revenue of -1 stops here, while 0 is still sent.
    if (ad.Revenue < 0)
        return;
    const AnalyticsAdRevenueInfo revenue{
        .AdUnitIdentifier = ad.AdUnitIdentifier,
        .Currency = "USD",
        .NetworkName = ad.NetworkName,
        .Value = ad.Revenue,
        .Location = _sdk->CountryCode(),
        .Placement = ad.Placement,
        .MediationNetworkType = MediationNetworkType::MediationSdk,
    };
    // The lambda holds its own copy, as the ad reference may be gone by the time it runs.
    AdvertisementReports::WhenAnalyticsCanStart(
        Unowned([revenue] { AnalyticsManager::Instance().SendAdRevenue(revenue); }));
}

}  // namespace throng
