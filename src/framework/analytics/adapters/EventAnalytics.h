#pragma once

#include "engine/scene/Component.h"
#include "framework/analytics/IAnalyticsImplementation.h"

namespace throng {

/// What the game needs of the event-analytics SDK.
class EventAnalyticsSdk : public Component {
public:
    virtual void Initialize(const std::string& apiKey) = 0;
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SendEventsBuffer() = 0;
};

/// What the event-analytics service knows the game by.
class EventAnalyticsConfig : public Asset {
public:
    void Describe(Fields& fields) override { fields("apiKey", _apiKey); }

    /// Never to be logged.
    const std::string& ApiKey() const { return _apiKey; }

private:
    std::string _apiKey;
};

/// Makes the event-analytics adapter.
class EventAnalyticsSettings : public AnalyticsSettingsBase {
public:
    void Describe(Fields& fields) override;

    Ref<EventAnalyticsSdk> SdkTemplate;

private:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override;
};

/// Reports events to the event-analytics service.
class EventAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::EventService; }
    void Initialize() override;
    void SendEvent(const std::string& eventName) override { SendEvent(eventName, {}); }
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void ForceSendAll() override;

private:
    Ref<EventAnalyticsSdk> _eventReporter;
};

}  // namespace throng
