/*
 * Starts the configured analytics adapters and passes events, ad revenue and flush requests on to
 * them. Initialize builds the list that the other methods walk; while that list is empty, sending
 * does nothing.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/startup/GameManager.h"

namespace throng {

void AnalyticsConfig::Describe(Fields& fields) {
    fields("availableAnalytics", AvailableAnalytics);
    fields("editorSettings", EditorSettings);
}

void AnalyticsManager::Initialize() {
    _config = GameManager::Instance()->GetConfig<AnalyticsConfig>();
    if (!_config)
        return;
    MainGameMonoBehavour::Instance()->ApplicationPauseEvent += Bind(this, &AnalyticsManager::OnApplicationPause);
    // The settings assets own the adapters and the list only refers to them. It is filled
    // completely before the first adapter starts.
    for (const Ref<AnalyticsSettingsBase>& settings : _config->AvailableAnalytics)
        _currentImplementations.emplace_back(settings->Implementation());
    for (const auto& adapter : _currentImplementations)
        adapter->Initialize();
}

void AnalyticsManager::SendEvent(const std::string& eventName, AnalyticsType types) {
    for (const auto& adapter : _currentImplementations) {
        // A mask of EventService | Attribution is 2 + 8 = 10; it shares no bit with Social, 16, so
        // a social adapter is skipped.
        if (HasAny(types, adapter->Type()))
            adapter->SendEvent(eventName);
    }
}

void AnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                 AnalyticsType types) {
    for (const auto& adapter : _currentImplementations) {
        if (HasAny(types, adapter->Type()))
            adapter->SendEvent(eventName, parameters);
    }
}

void AnalyticsManager::SendAdRevenue(const AnalyticsAdRevenueInfo& info) {
    for (const auto& adapter : _currentImplementations) {
        // The mask is 4 + 8 = 12, so an adapter of type EventService, 2, gets no revenue.
        if (HasAny(AnalyticsType::ReservedService | AnalyticsType::Attribution, adapter->Type()))
            adapter->SendAdRevenue(info);
    }
}

void AnalyticsManager::ForceSendAllEvents() {
    for (const auto& adapter : _currentImplementations)
        adapter->ForceSendAll();
}

void AnalyticsManager::OnApplicationPause(bool isPaused) {
    // A paused app may be ended without further notice, so buffered events go out now.
    if (isPaused)
        ForceSendAllEvents();
}

}  // namespace throng
