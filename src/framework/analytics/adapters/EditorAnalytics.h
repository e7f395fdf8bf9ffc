#pragma once

#include "framework/analytics/IAnalyticsImplementation.h"

namespace throng {

/// Makes the logging adapter.
class EditorAnalyticsSettings : public AnalyticsSettingsBase {
private:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override;
};

/// Writes events and ad revenue to the log.
class EditorAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Editor; }
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info) override;
};

}  // namespace throng
