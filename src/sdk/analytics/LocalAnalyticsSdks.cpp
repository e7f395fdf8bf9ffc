/*
 * Records analytics calls as journal lines and answers the start-up callbacks a real service would
 * give. Events gather in a buffer first, while attribution and social lines are appended at once.
 */
#include "sdk/analytics/LocalAnalyticsSdks.h"

#include "sdk/analytics/AnalyticsJournal.h"

namespace throng {

void LocalEventAnalyticsSdk::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("bufferBytes", _bufferBytes);
}

void LocalEventAnalyticsSdk::ReportEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _buffer += AnalyticsJournal::MakeLine("events", name, parameters);
    // Checked after the line is added, so lines stay whole: at 4096, a buffer of 4000 bytes that
    // gains 200 is sent as 4200.
    if (std::ssize(_buffer) >= _bufferBytes)
        SendEventsBuffer();
}

void LocalEventAnalyticsSdk::SendEventsBuffer() {
    // The buffer is emptied whether or not the journal takes the lines, so a failed write cannot
    // make it grow.
    AnalyticsJournal::Append(std::exchange(_buffer, {}));
}

void LocalAttributionSdk::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("conversionData", _conversionData);
    fields("deepLink", _deepLink);
}

void LocalAttributionSdk::Initialize(const std::string&, const std::string&, Ref<IConversionDataReceiver> receiver) {
    _receiver = receiver;
}

void LocalAttributionSdk::LogAdRevenue(const AdRevenue& revenue) {
    // Revenue logged before StartAdRevenue is dropped, not kept for later.
    if (!_takesAdRevenue)
        return;
    AnalyticsParameters parameters{{"network", revenue.MonetizationNetwork},
                                   {"mediation", static_cast<int>(revenue.MediationNetwork)},
                                   {"revenue", revenue.Revenue},
                                   {"currency", revenue.Currency}};
    parameters.insert(parameters.end(), revenue.Parameters.begin(), revenue.Parameters.end());
    AnalyticsJournal::Append(AnalyticsJournal::MakeLine("attribution", "ad_revenue", parameters));
}

Routine LocalAttributionSdk::Attribute() {
    // Answers a frame later, as a real service would, never inside StartSdk.
    co_await NextFrame{};
    if (_receiver)
        _receiver->OnConversionDataSuccess(_conversionData);
    // Raised without a deep link too, so that a listener waiting for the answer gets one.
    OnDeepLinkReceived.Raise(_deepLink.empty() ? DeepLinkStatus::NotFound : DeepLinkStatus::Found, _deepLink);
}

void LocalSocialSdk::ActivateApp() {
    AnalyticsJournal::Append(AnalyticsJournal::MakeLine("social", "activate_app"));
}

Task<> LocalSocialSdk::InitializeLater(Action<> onComplete) {
    co_await After(NextFrame{});
    _isInitialized = !_shouldFail;
    // Called on failure as well; the caller has to ask IsInitialized for the outcome.
    onComplete();
}

}  // namespace throng
