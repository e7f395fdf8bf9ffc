/*
 * Runs ads from request to report on top of one adapter chosen at start. A show request checks
 * readiness, records and reports the start, pauses the audio and hands over to the adapter, whose
 * callback leads to a Finish method that undoes the pause, starts the ad lock, loads the next ad
 * and answers the caller. Countdowns in unscaled time drive the lock and the load retries, and
 * replacing or resetting their pointer cancels them. Initialize has to run before anything else,
 * because the other methods use the settings and adapter it picks without checking for null.
 */
#include "framework/ads/AdvertisementManager.h"

#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "framework/ads/AdvertisementReports.h"
#include "framework/ads/adapters/DummyAdvertisement.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/time/DelayManager.h"
#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/device/session/NetworkManager.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/save/Stash.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/toasts/ToastManager.h"

namespace throng {

namespace {

constexpr auto AdsDisabledKey = "is_ads_disabled";
// Shared by the retries for videos, interstitials and banners.
constexpr float RetrySeconds = 5;

// Lives in the engine state and not in the manager, so a config can be set and a listener added
// before the manager exists.
struct SharedAdsState {
    Ref<AdvertisementManagerConfig> Config;
    Event<> OnInitialized;
};

// The caller must keep the returned pointer, since the timer lives as long as it does. Unscaled
// time keeps the countdown going when game time is slowed or stopped.
std::unique_ptr<CustomUpdate::Timer> StartCountdown(float seconds, Action<> onComplete = nullptr) {
    auto countdown = std::make_unique<CustomUpdate::Timer>(seconds, TimeUpdateType::Unscaled);
    countdown->OnComplete += std::move(onComplete);
    countdown->Start();
    return countdown;
}

void PauseAudio() {
    MusicAudioSystem::Instance()->PauseAll();
    SfxAudioSystem::Instance()->PauseAll();
}

void ResumeAudio() {
    MusicAudioSystem::Instance()->ResumeAll();
    SfxAudioSystem::Instance()->ResumeAll();
}

}  // namespace

Event<>& AdvertisementManager::OnStaticInitialized() {
    return EngineState<SharedAdsState>().OnInitialized;
}

Ref<AdvertisementManagerConfig> AdvertisementManager::Config() {
    return EngineState<SharedAdsState>().Config;
}

void AdvertisementManager::SetConfig(Ref<AdvertisementManagerConfig> config) {
    EngineState<SharedAdsState>().Config = config;
}

void AdvertisementManager::Initialize() {
    // A config set beforehand wins. Otherwise the one from the GameManager goes into the shared
    // state, where Config() finds it from then on.
    if (!Config())
        SetConfig(GameManager::Instance()->GetConfig<AdvertisementManagerConfig>());
    // Comes first because the lines below read _settings and the adapter.
    ChooseAdapter();
    _currentBannerInfo.Color = _settings->BannerBackgroundColor;
    _currentBannerInfo.HeightLocation = _settings->BannerHeightLocation;
    UiAdvertisement::Instance().SetSource(this);
    OnBannerStateChanged += Unowned([] { UiAdvertisement::Instance().OnBannerStateChanged.Raise(); });

    const Ref<AdvertisementImplemantationBase> adapter = _currentAdvertisement;
    MainGameMonoBehavour::Instance()->ApplicationPauseEvent +=
        Bind(adapter, &AdvertisementImplemantationBase::OnApplicationPause);
    // The handlers are attached before the adapter is initialized, so that no event it raises from
    // then on is missed.
    adapter->OnBannerLoaded += Bind(this, &AdvertisementManager::OnBannerLoaded);
    adapter->OnRewardLoaded += Bind(this, [this] { OnSpendImplRefresh.Raise(); });
    adapter->OnVideoDisplayFailed += Bind(this, &AdvertisementManager::ShowNoVideo);
    adapter->Initialize(*_settings, Bind(this, &AdvertisementManager::OnAdapterInitialized));
    DelayManager::Instance()->ExecuteInTimeUnscaled(_settings->BannerLoadingDelay,
                                                    Bind(adapter, &AdvertisementImplemantationBase::BannerInitialize));

    if (_config->StartAdLockDuration() > 0)
        AddAdLocker(_config->StartAdLockDuration());
    ReportUnfinishedAd();
    NetworkManager::Instance().OnNetworkReachabilityChanged += Bind(this, &AdvertisementManager::OnNetworkChanged);
}

Task<> AdvertisementManager::LoadingAwait() {
    co_await Singleton::LoadingAwait();
    co_await _initializeTask;
}

// Falls back in steps, so that _config, _settings and the adapter are all set on return. Without a
// config a default one is made; without an adapter the dummy one is used. Settings that exist but
// make no adapter stay in force, so their banner values and debug flag still count while the dummy
// shows the ads.
void AdvertisementManager::ChooseAdapter() {
    _config = Config();
    if (!_config) {
        _defaultConfig = std::make_unique<AdvertisementManagerConfig>();
        _config = _defaultConfig.get();
    }
    _settings = _config->Settings();
    _currentAdvertisement = _settings ? _settings->Implementation() : nullptr;
    if (_currentAdvertisement)
        return;

    _dummySettings = std::make_unique<DummyAdvertisementSettings>();
    _currentAdvertisement = _dummySettings->Implementation();
    if (!_settings)
        _settings = _dummySettings.get();
}

void AdvertisementManager::OnAdapterInitialized() {
    // Set before the events are raised, so listeners that ask IsInitialized get true and
    // LoadingAwait can complete.
    _initializeTask.Set();
    OnInitialized.Raise();
    OnStaticInitialized().Raise();
    // Also starts the retry countdowns for videos and interstitials, which keep themselves going
    // from here.
    TryLoadAll(true);
}

void AdvertisementManager::OnNetworkChanged(bool hasNetwork) {
    if (hasNetwork)
        TryLoadAll(true);
}

// AdShowStarted stores the ad's type and placement and AdShowed clears them, so a type other than
// None at start marks a show that never reached its end. It is reported as neither successful nor
// clicked.
void AdvertisementManager::ReportUnfinishedAd() {
    const StatisticsManager& statistics = StatisticsManager::Instance();
    const AdType adType = statistics.LastAdType.Get();
    if (adType == AdType::None)
        return;

    const std::string placement = statistics.LastAdPlacement.Get();
    // The type and placement are captured by value, because the report may have to wait until
    // after this method has returned.
    AdvertisementReports::WhenAnalyticsCanStart(Bind(this, [=, this] { AdShowed(adType, placement, false, false); }));
}

Rect AdvertisementManager::AvoidBanner(const Rect& area) const {
    // The record has the height of the last show, and the window may have been resized since.
    BannerShowInfo banner = _currentBannerInfo;
    if (banner.IsActive)
        banner.Height = BannerHeight();
    return banner.ResizeRect(area, -1);
}

// The amount is ignored: one video pays any price. The empty placement makes ShowVideo take
// NextVideoPlacement.
void AdvertisementManager::TrySpendValue(Action<bool> callback, float) {
    ShowVideo(std::move(callback), "");
}

// Blocks the interface at once; FailVideo or FinishVideo unblocks it, so any new way out of this
// method must do so too.
void AdvertisementManager::ShowVideo(Action<bool> showCallback, std::string placement) {
    ScreensManager::Instance()->BlockUi();
    if (placement.empty())
        placement = std::exchange(NextVideoPlacement, "");
    placement = ToLower(placement);

    // A run of requests that find no video is reported once.
    const bool isReady = _currentAdvertisement->IsVideoReady();
    // Four requests that find no, no, yes and no video send three reports: the second is skipped,
    // and the success clears the flag so that the last counts as a new run.
    if (isReady || !_isVideoAdNotAvailableEventSent)
        AdvertisementReports::SendAvailable(AdType::Rewarded, placement, isReady);
    _isVideoAdNotAvailableEventSent = !isReady;

    Trace("Try show video {}. Internet:{}. Available:{}.", placement, HasInternet(), isReady);
    if (!isReady) {
        FailVideo(placement, showCallback);
        return;
    }
    Trace("Start show video {}.", placement);
    AdShowStarted(AdType::Rewarded, placement);
    PauseAudio();
    _currentAdvertisement->ShowVideo(
        Bind(this, [=, this](bool isSuccess) { FinishVideo(placement, isSuccess, showCallback); }));
}

void AdvertisementManager::FailVideo(const std::string& placement, const Action<bool>& callback) {
    // Read once, so the toast and the trace give the same reason even if the connection changes in
    // between.
    const bool hasInternet = HasInternet();
    if (hasInternet) {
        TryLoadVideo(false);
        ShowNoVideo();
    } else {
        ShowNoInternet();
    }
    // Unblocked before the callback, so the caller gets control with the interface usable again.
    ScreensManager::Instance()->UnBlockUi();
    callback(false);
    Trace("Fail show video {}. {}", placement, hasInternet ? "NoVideo" : "NoInternet");
}

void AdvertisementManager::FinishVideo(const std::string& placement, bool isSuccess, const Action<bool>& callback) {
    Trace("Finish show video {}. {}", placement, isSuccess);
    ResumeAudio();
    AdShowed(AdType::Rewarded, placement, isSuccess, _currentAdvertisement->IsRewardedVideoClicked());
    // A video also holds back the next interstitial, even if it was not watched to the end.
    AddAdLocker();
    TryLoadVideo(false);
    ScreensManager::Instance()->UnBlockUi();
    callback(isSuccess);
    // Comes after the callback, so listeners refresh once the caller has handled the result.
    OnSpendImplRefresh.Raise();
}

void AdvertisementManager::ShowInterstitial(std::string placement, Action<bool> callback) {
    LogInterstitialRequest(placement);
    // Refused requests leave before the interface is blocked and send no report. With the default
    // of 2 levels, a player who has completed 1 is refused and one who has completed 2 passes.
    if (!HasEnoughLevels() || !CanShowAd()) {
        callback(false);
        return;
    }

    ScreensManager::Instance()->BlockUi();
    const bool isReady = _currentAdvertisement->IsInterstitialReady();
    AdvertisementReports::SendAvailable(AdType::Interstitial, placement, isReady);
    if (!isReady) {
        Trace("Fail show Interstitial {}. Not ready", placement);
        TryLoadInterstitial(false);
        ScreensManager::Instance()->UnBlockUi();
        callback(false);
        return;
    }
    Trace("Start show Interstitial {}.", placement);
    AdShowStarted(AdType::Interstitial, placement);
    PauseAudio();
    _currentAdvertisement->ShowInterstitial(
        Bind(this, [=, this](bool isSuccess) { FinishInterstitial(placement, isSuccess, callback); }));
}

void AdvertisementManager::FinishInterstitial(const std::string& placement, bool isSuccess,
                                              const Action<bool>& callback) {
    Trace("Finish show Interstitial {}. IsSuccess: {}", placement, isSuccess);
    ResumeAudio();
    AdShowed(AdType::Interstitial, placement, isSuccess, _currentAdvertisement->IsInterstitialClicked());
    AddAdLocker();
    TryLoadInterstitial(false);
    ScreensManager::Instance()->UnBlockUi();
    // True means that a show was attempted, even when isSuccess is false; the real outcome goes
    // into the trace and the report.
    callback(true);
}

// LevelsCount prints whether enough levels are completed, not how many. AdLocker stays empty until
// a first lock has been set.
void AdvertisementManager::LogInterstitialRequest(const std::string& placement) const {
    Trace("Try show Interstitial {}. LevelsCount:{}.CanShowAd:{}. IsReady:{}\nIsAdsDisabled:{}. AdLocker:{}", placement,
          HasEnoughLevels(), CanShowAd(), _currentAdvertisement->IsInterstitialReady(), IsAdsDisabled(),
          _adLockerTimer ? fmt::to_string(IsAdLockRunning()) : "");
}

// Each failed try starts a countdown that calls this again. If a banner is already showing, the
// call just refreshes its height and tells the listeners.
void AdvertisementManager::ShowBanner(const std::string& placement) {
    if (IsAdsDisabled())
        return;
    _shouldShowBanner = true;
    if (!TryShowBanner(placement)) {
        _bannerLoadingTimer = StartCountdown(RetrySeconds, Bind(this, [this, placement] { ShowBanner(placement); }));
        return;
    }
    _currentBannerInfo.IsActive = true;
    _currentBannerInfo.Height = BannerHeight();
    OnBannerStateChanged.Raise(_currentBannerInfo);
}

// An active banner counts as success without asking the adapter, so repeated calls do not show it
// twice.
bool AdvertisementManager::TryShowBanner(const std::string&) {
    if (!_currentBannerInfo.IsActive && !_currentAdvertisement->IsBannerReady()) {
        _currentAdvertisement->LoadBanner();
        return false;
    }
    _bannerLoadingTimer.reset();
    if (!_currentBannerInfo.IsActive)
        _currentAdvertisement->ShowBanner();
    return true;
}

void AdvertisementManager::HideBanner() {
    // Cleared even if no banner is up, so one that finishes loading later does not appear by
    // itself.
    _shouldShowBanner = false;
    _bannerLoadingTimer.reset();
    if (!_currentBannerInfo.IsActive)
        return;
    _currentBannerInfo.IsActive = false;
    _currentBannerInfo.Height = 0;
    _currentAdvertisement->HideBanner();
    OnBannerStateChanged.Raise(_currentBannerInfo);
}

// _shouldShowBanner starts out true, so with ShouldShowBannerOnLoad the first banner appears
// without any call to ShowBanner.
void AdvertisementManager::OnBannerLoaded() {
    if (_shouldShowBanner && (_settings->ShouldShowBannerOnLoad || _currentBannerInfo.IsActive))
        ShowBanner();
}

float AdvertisementManager::BannerHeight() const {
    // With the default ratio of 0.1, a screen 2000 pixels high gives 200, while one of 400 would
    // give 40 and is raised to 50.
    return std::max(CurrentDevice().Screen().Size.y * _settings->BannerHeightRatio, MinBannerSize);
}

void AdvertisementManager::ShowNoVideo() {
    ToastManager::Instance().ShowNoVideo();
}

void AdvertisementManager::ShowNoInternet() {
    ToastManager::Instance().ShowNoNetwork();
}

void AdvertisementManager::AdShowStarted(AdType adType, const std::string& placement) {
    StatisticsManager::Instance().LastAdType.Set(adType);
    StatisticsManager::Instance().LastAdPlacement.Set(placement);
    AdvertisementReports::SendStarted(adType, placement);
}

void AdvertisementManager::AdShowed(AdType adType, const std::string& placement, bool isSuccess, bool isClicked) {
    StatisticsManager::Instance().LastAdType.Set(AdType::None);
    StatisticsManager::Instance().LastAdPlacement.Set("");
    AdvertisementReports::SendWatched(adType, placement, isSuccess, isClicked);
}

void AdvertisementManager::AddAdLocker() {
    AddAdLocker(_config->TimeBetweenAds());
}

void AdvertisementManager::AddAdLocker(float seconds) {
    // The time left on the old lock is lost: with 20 seconds to go, a call with 5 leaves 5.
    _adLockerTimer = StartCountdown(seconds);
}

void AdvertisementManager::TryLoadVideo(bool isForce) {
    if (isForce || !_currentAdvertisement->IsVideoReady())
        _currentAdvertisement->LoadVideo();
    // Restarted whether or not a load was requested, so readiness is checked again every 5
    // seconds. Storing the new countdown drops the old one, which keeps extra calls from adding
    // parallel retries.
    _rewardedVideoLoadTimer = StartCountdown(RetrySeconds, Bind(this, [this] { TryLoadVideo(false); }));
}

void AdvertisementManager::TryLoadInterstitial(bool isForce) {
    if (isForce || !_currentAdvertisement->IsInterstitialReady())
        _currentAdvertisement->LoadInterstitial();
    _interstitialLoadTimer = StartCountdown(RetrySeconds, Bind(this, [this] { TryLoadInterstitial(false); }));
}

// Has no countdown of its own; ShowBanner does the retrying for banners.
void AdvertisementManager::TryLoadBanner(bool isForce) {
    if (isForce || !_currentAdvertisement->IsBannerReady())
        _currentAdvertisement->LoadBanner();
}

void AdvertisementManager::TryLoadAll(bool isForce) {
    TryLoadInterstitial(isForce);
    TryLoadVideo(isForce);
    TryLoadBanner(isForce);
}

bool AdvertisementManager::IsAdsDisabled() const {
    return Stash::Load(AdsDisabledKey, false);
}

// Switching ads back on does not bring the banner back, because HideBanner has cleared the wish
// for one. Someone has to call ShowBanner again.
void AdvertisementManager::SetIsAdsDisabled(bool isDisabled) {
    Stash::Save(AdsDisabledKey, isDisabled);
    Stash::SaveCache();
    if (isDisabled)
        HideBanner();
    OnAdsDisablingChanged.Raise(isDisabled);
}

int AdvertisementManager::CompletedLevelsCount() const {
    return StatisticsManager::Instance().FullCompletedLevelsCount();
}

bool AdvertisementManager::HasInternet() const {
    return NetworkManager::Instance().HasNetwork();
}

}  // namespace throng
