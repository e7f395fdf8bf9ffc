#pragma once

#include "framework/analytics/IAnalyticsImplementation.h"
#include "framework/core/singletons/Singleton.h"

namespace throng {

class AnalyticsConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    int AnalyticsCount() const { return static_cast<int>(AvailableAnalytics.size()); }

    std::vector<Ref<AnalyticsSettingsBase>> AvailableAnalytics;  ///< In the order of starting and of sending.
    Ref<AnalyticsSettingsBase> EditorSettings;
};

/// The one entry for analytics: hands each event to the configured adapters that its mask selects.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    void Initialize() override;

    void SendEvent(const std::string& eventName, AnalyticsType types);
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters, AnalyticsType types);
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info);
    void ForceSendAllEvents();

    bool ShouldIncludeEditor() const { return _config && _config->EditorSettings; }

private:
    void OnApplicationPause(bool isPaused);

    Ref<AnalyticsConfig> _config;
    std::vector<Ref<IAnalyticsImplementation>> _currentImplementations;
};

}  // namespace throng
