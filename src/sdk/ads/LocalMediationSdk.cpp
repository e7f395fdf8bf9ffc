/*
 * Plays the part of an ad mediation service with timers and placeholder objects. A load moves a
 * slot from Empty through Loading to Loaded, or back to Empty without fill; a display empties the
 * slot again and opens its placeholder. Closing the placeholder comes back through OnClosed, which
 * reports the reward and the hiding. The banner runs on its own loop, which reloads it for as long
 * as the routine lives.
 */
#include "sdk/ads/LocalMediationSdk.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "sdk/ads/PlaceholderAd.h"

namespace throng {

void LocalMediationSdk::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("initializeDelay", _initializeDelay);
    fields("loadDelay", _loadDelay);
    fields("hasFill", _conduct.HasFill);
    fields("failsToDisplay", _conduct.FailsToDisplay);
    fields("reportsTwice", _conduct.ReportsTwice);
    fields("countryCode", _countryCode);
    fields("networkName", _networkName);
    fields("interstitial", _interstitial.Placeholder);
    fields("interstitialRevenue", _interstitial.Revenue);
    fields("rewarded", _rewarded.Placeholder);
    fields("rewardedRevenue", _rewarded.Revenue);
    fields("banner", _banner.Placeholder);
    fields("bannerRevenue", _banner.Revenue);
}

void LocalMediationSdk::OnCreate() {
    // The lambdas keep a pointer to the slot, which is a member and so stays at its address as
    // long as this component.
    for (Slot* slot : {&_interstitial, &_rewarded, &_banner}) {
        slot->Placeholder->OnClicked += Bind(this, [this, slot] { Report(slot->Reports.OnClicked); });
        slot->Placeholder->OnClosed +=
            Bind(this, [this, slot](bool wasPlayedToEnd) { OnClosed(*slot, wasPlayedToEnd); });
    }
}

Routine LocalMediationSdk::Initialize() {
    co_await WaitRealSeconds{_initializeDelay};
    _isInitialized = true;
    Report(OnSdkInitialized);
}

void LocalMediationSdk::ShowMediationDebugger() {
    Log::Info("Placeholder ads. Consent: {}, age restricted: {}, fill: {}, fails to display: {}, reports twice: {}",
              _hasUserConsent, _isAgeRestrictedUser, _conduct.HasFill, _conduct.FailsToDisplay, _conduct.ReportsTwice);
}

Routine LocalMediationSdk::Load(Slot& slot, std::string unit) {
    // A slot that is loading or loaded ignores the request without any report, so at most one load
    // runs for each slot.
    if (slot.State != Slot::Status::Empty)
        co_return;
    slot.State = Slot::Status::Loading;
    slot.Unit = std::move(unit);
    co_await WaitRealSeconds{_loadDelay};

    // Initialization is checked after the wait, so a load may be requested early: with delays of
    // 0.3 and 0.5 seconds, both started together, the load is filled.
    const bool isFilled = _isInitialized && _conduct.HasFill;
    slot.State = isFilled ? Slot::Status::Loaded : Slot::Status::Empty;
    Report(isFilled ? slot.Reports.OnLoaded : slot.Reports.OnLoadFailed);
}

Routine LocalMediationSdk::Display(Slot& slot, std::string unit) {
    const bool hadAd = slot.Holds(unit);
    // The ad is used up before the wait, so a second call in the same frame finds none and fails.
    // It stays used up when the display itself fails.
    if (hadAd)
        slot.State = Slot::Status::Empty;
    co_await NextFrame{};

    // The interstitial and the rewarded ad share the screen, so neither opens over the other; an
    // open banner does not count.
    const bool isScreenTaken = _interstitial.Placeholder->IsOpen() || _rewarded.Placeholder->IsOpen();
    if (!hadAd || isScreenTaken || _conduct.FailsToDisplay) {
        Report(slot.Reports.OnDisplayFailed);
        co_return;
    }
    slot.Placeholder->Open();
    Pay(slot);
    Report(slot.Reports.OnDisplayed);
}

// The reward is reported before the hiding, so a listener that settles the result on hiding
// already knows of it.
void LocalMediationSdk::OnClosed(const Slot& slot, bool wasPlayedToEnd) const {
    if (wasPlayedToEnd)
        Report(slot.Reports.OnRewardReceived);
    Report(slot.Reports.OnHidden);
}

void LocalMediationSdk::CreateBanner(const std::string& unit, BannerPosition position) {
    RectTransform& rect = RectTransform::Of(_banner.Placeholder->Object());
    const float height = rect.AnchorMax().y - rect.AnchorMin().y;
    // Scales the free space by the position: with a height of 0.1, TopCenter gives a bottom of
    // 0.9, and a position of value 0 gives 0.
    const float bottom = (1 - height) * static_cast<float>(position) / static_cast<float>(BannerPosition::TopCenter);
    rect.SetAnchors({0, bottom}, {1, bottom + height});
    StartRoutine(KeepBannerFresh(unit));
}

Routine LocalMediationSdk::KeepBannerFresh(std::string unit) {
    co_await WaitUntil{[this] { return _isInitialized; }};
    while (true) {
        // Noted before the load, because a banner first opened during it is paid for by
        // ShowBanner.
        const bool wasShowing = _banner.Placeholder->IsOpen();
        _banner.State = Slot::Status::Empty;
        co_await Load(_banner, unit);
        if (wasShowing && _banner.Holds(unit))
            Pay(_banner);
        co_await WaitRealSeconds{_bannerRefreshSeconds};
    }
}

void LocalMediationSdk::SetBannerBackgroundColor(const std::string&, Color color) {
    _banner.Placeholder->GetComponent<Image>()->SetColor(color);
}

void LocalMediationSdk::SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) {
    // A value that does not parse keeps the old interval. A wait already under way is not
    // shortened; the new interval counts from the next one.
    if (key == RefreshParameter)
        _bannerRefreshSeconds = static_cast<float>(ParseReal(value).value_or(_bannerRefreshSeconds));
}

void LocalMediationSdk::ShowBanner(const std::string& unit) {
    // The unit is set when the banner's first load starts, and a repeated call on an open banner
    // must not pay again.
    if (unit != _banner.Unit || _banner.Placeholder->IsOpen())
        return;
    _banner.Placeholder->Open();
    Pay(_banner);
}

void LocalMediationSdk::HideBanner(const std::string&) {
    _banner.Placeholder->Close();
}

float LocalMediationSdk::AdaptiveBannerHeight() const {
    return RectTransform::Of(_banner.Placeholder->Object()).ScreenRect().Height();
}

void LocalMediationSdk::Report(const Event<>& report) const {
    report.Raise();
    if (_conduct.ReportsTwice)
        report.Raise();
}

// Goes round Report, so revenue is raised once even when the other reports are doubled.
void LocalMediationSdk::Pay(const Slot& slot) const {
    slot.Reports.OnRevenuePaid.Raise(
        {.AdUnitIdentifier = slot.Unit, .NetworkName = _networkName, .Placement = "", .Revenue = slot.Revenue});
}

}  // namespace throng
