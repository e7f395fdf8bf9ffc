#pragma once

#include "framework/analytics/adapters/AttributionSdk.h"
#include "framework/analytics/adapters/EventAnalytics.h"
#include "framework/analytics/adapters/SocialAnalytics.h"

namespace throng {

// Stand-ins that write to the AnalyticsJournal. They have no use for the keys that they are given.

/// Buffers events, as a real reporter does, until it is flushed or full.
class LocalEventAnalyticsSdk final : public EventAnalyticsSdk {
public:
    void Describe(Fields& fields) override;
    void Initialize(const std::string&) override {}
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SendEventsBuffer() override;

private:
    int _bufferBytes = 4096;
    std::string _buffer;
};

/// Reports the install as organic, and the deep link that its data names, if any.
class LocalAttributionSdk final : public AttributionSdk {
public:
    void Describe(Fields& fields) override;
    void Initialize(const std::string&, const std::string&, Ref<IConversionDataReceiver> receiver) override;
    void StartSdk() override { StartRoutine(Attribute()); }
    void StartAdRevenue() override { _takesAdRevenue = true; }
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    Routine Attribute();

    std::string _conversionData = R"({"status":"Organic"})";
    std::string _deepLink;
    Ref<IConversionDataReceiver> _receiver;
    bool _takesAdRevenue = false;
};

/// Starts in the next frame, unless its data makes it fail, and records each activation.
class LocalSocialSdk final : public SocialSdk {
public:
    void Describe(Fields& fields) override { fields("shouldFail", _shouldFail); }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(Action<> onComplete) override { InitializeLater(std::move(onComplete)); }
    void ActivateApp() override;

private:
    Task<> InitializeLater(Action<> onComplete);

    bool _shouldFail = false;
    bool _isInitialized = false;
};

}  // namespace throng
