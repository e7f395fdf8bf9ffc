/*
 * Links the game to the attribution SDK in both directions. Initialize creates the receiver
 * component from a template, takes the SDK from it and starts it. From then on conversion data and
 * found deep links come back through the receiver and are raised as events, while ad revenue goes
 * out through the same SDK. The events are kept in engine state and not in the receiver, so a
 * listener needs no receiver to subscribe.
 */
#include "framework/analytics/adapters/AttributionAnalytics.h"

#include "engine/data/Formats.h"
#include "engine/scene/Objects.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/startup/GameManager.h"

namespace throng {

namespace {

constexpr auto QuantityKey = "af_quantity";

struct AttributionEvents {
    Event<const DataNode&> OnConversionDataFetch;
    Event<const std::string&> OnDeepLinkFetch;
};

}  // namespace

void AttributionAnalyticsConfig::Describe(Fields& fields) {
    fields("attributionDevKey", AttributionDevKey);
    fields("iosAppId", IosAppId);
    fields("androidPackageName", AndroidPackageName);
}

Event<const DataNode&>& AttributionAnalytics::OnConversionDataFetch() {
    return EngineState<AttributionEvents>().OnConversionDataFetch;
}

Event<const std::string&>& AttributionAnalytics::OnDeepLinkFetch() {
    return EngineState<AttributionEvents>().OnDeepLinkFetch;
}

void AttributionAnalytics::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sdk", _sdk);
    fields.Require(bool(_sdk), "sdk is needed", "sdk");
}

void AttributionAnalytics::OnConversionDataSuccess(const std::string& json) {
    // Launch attribution is forwarded here too, so listeners get it by the same event as install
    // data. The parse runs inside the guard along with the listeners.
    RunGuarded(Object(), [&] { OnConversionDataFetch().Raise(ParseJson(json)); });
}

void AttributionAnalytics::OnCreate() {
    _sdk->OnDeepLinkReceived += Bind(this, &AttributionAnalytics::OnDeepLink);
}

void AttributionAnalytics::OnDeepLink(AttributionSdk::DeepLinkStatus status, const std::string& value) {
    // NotFound and Error end here, so listeners hear of a link only when there is one.
    if (status == AttributionSdk::DeepLinkStatus::Found)
        OnDeepLinkFetch().Raise(value);
}

void AttributionAnalyticsSettings::Describe(Fields& fields) {
    fields("receiverTemplate", ReceiverTemplate);
    fields.Require(bool(ReceiverTemplate), "receiverTemplate is needed", "receiverTemplate");
}

std::unique_ptr<IAnalyticsImplementation> AttributionAnalyticsSettings::NewImplementation() const {
    return std::make_unique<AttributionAnalyticsImplementation>();
}

void AttributionAnalyticsImplementation::Initialize() {
    const auto config = GameManager::Instance()->GetConfig<AttributionAnalyticsConfig>();
    const auto settings = SettingsAs<AttributionAnalyticsSettings>();
    // Returning here leaves _sdk null, which SendAdRevenue takes as not started.
    if (!config || !settings)
        return;
    const Ref<AttributionAnalytics> receiver = Instantiate(settings->ReceiverTemplate);
    // The SDK is reached through this receiver for as long as the game reports revenue, so its
    // object must outlive the scene it was made in.
    KeepAcrossScenes(receiver->Object());
    _sdk = receiver->Sdk();
    // The receiver goes in before StartSdk, so it is already known when the SDK starts to report.
    _sdk->Initialize(config->AttributionDevKey, config->IosAppId, receiver);
    _sdk->StartSdk();
    _sdk->StartAdRevenue();
}

void AttributionAnalyticsImplementation::SendAdRevenue(const AnalyticsAdRevenueInfo& info) {
    if (!_sdk)
        return;
    namespace Keys = AnalyticsKeys::AdRevenue::Parameters;
    // Any network but MediationSdk is reported as Custom, that is 12 instead of 3.
    const bool isMediated = info.MediationNetworkType == MediationNetworkType::MediationSdk;
    _sdk->LogAdRevenue({
        .MonetizationNetwork = info.NetworkName,
        .MediationNetwork = isMediated ? AttributionSdk::Mediation::MediationSdk : AttributionSdk::Mediation::Custom,
        .Revenue = info.Value,
        .Currency = info.Currency,
        .Parameters = {{Keys::AdUnitIdentifier, info.AdUnitIdentifier},
                       {Keys::Location, info.Location},
                       {QuantityKey, "1"}},
    });
}

}  // namespace throng
