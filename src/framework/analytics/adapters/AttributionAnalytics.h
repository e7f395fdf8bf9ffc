#pragma once

#include "framework/analytics/adapters/AttributionSdk.h"

namespace throng {

/// What the attribution service knows the game by.
class AttributionAnalyticsConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string AttributionDevKey;  ///< Never to be logged.
    std::string IosAppId;
    std::string AndroidPackageName;
};

/// Passes the attribution SDK's callbacks on as events.
class AttributionAnalytics : public Component, public IConversionDataReceiver {
public:
    /// Carries a map.
    static Event<const DataNode&>& OnConversionDataFetch();
    static Event<const std::string&>& OnDeepLinkFetch();

    void Describe(Fields& fields) override;
    Ref<AttributionSdk> Sdk() const { return _sdk; }

    void OnConversionDataSuccess(const std::string& json) override;
    void OnAppOpenAttribution(const std::string& json) override { OnConversionDataSuccess(json); }

private:
    void OnCreate() override;
    void OnDeepLink(AttributionSdk::DeepLinkStatus status, const std::string& value);

    Ref<AttributionSdk> _sdk;
};

/// Makes the attribution adapter.
class AttributionAnalyticsSettings : public AnalyticsSettingsBase {
public:
    void Describe(Fields& fields) override;

    Ref<AttributionAnalytics> ReceiverTemplate;

private:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override;
};

/// Reports ad revenue to the attribution service.
class AttributionAnalyticsImplementation final : public IAnalyticsImplementation {
public:
    AnalyticsType Type() const override { return AnalyticsType::Attribution; }
    void Initialize() override;
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info) override;

private:
    Ref<AttributionSdk> _sdk;
};

}  // namespace throng
