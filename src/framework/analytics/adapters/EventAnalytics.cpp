/*
 * Forwards game events to an event-analytics SDK component that Initialize creates from the
 * settings' template. Until that has happened, events and flush requests are dropped and not
 * queued.
 */
#include "framework/analytics/adapters/EventAnalytics.h"

#include "engine/scene/Objects.h"
#include "framework/startup/GameManager.h"

namespace throng {

void EventAnalyticsSettings::Describe(Fields& fields) {
    fields("sdkTemplate", SdkTemplate);
    fields.Require(bool(SdkTemplate), "sdkTemplate is needed", "sdkTemplate");
}

std::unique_ptr<IAnalyticsImplementation> EventAnalyticsSettings::NewImplementation() const {
    return std::make_unique<EventAnalyticsImplementation>();
}

void EventAnalyticsImplementation::Initialize() {
    const auto config = GameManager::Instance()->GetConfig<EventAnalyticsConfig>();
    const auto settings = SettingsAs<EventAnalyticsSettings>();
    // Without a config or settings _eventReporter stays null, and the other methods then do
    // nothing.
    if (!config || !settings)
        return;
    _eventReporter = Instantiate(settings->SdkTemplate);
    // Later events go through this same component, so its object has to survive scene changes.
    KeepAcrossScenes(_eventReporter->Object());
    _eventReporter->Initialize(config->ApiKey());
}

void EventAnalyticsImplementation::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (_eventReporter)
        _eventReporter->ReportEvent(eventName, parameters);
}

void EventAnalyticsImplementation::ForceSendAll() {
    if (_eventReporter)
        _eventReporter->SendEventsBuffer();
}

}  // namespace throng
