#pragma once

#include "engine/scene/Component.h"
#include "framework/analytics/IAnalyticsImplementation.h"

namespace throng {

/// Told by the attribution SDK where an install or a launch came from. The data is a JSON object.
class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;

    virtual void OnConversionDataSuccess(const std::string& json) = 0;
    virtual void OnConversionDataFail(const std::string& /*error*/) {}
    virtual void OnAppOpenAttribution(const std::string& json) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& /*error*/) {}
};

/// What the game needs of the attribution SDK.
class AttributionSdk : public Component {
public:
    enum class DeepLinkStatus { Found, NotFound, Error };
    enum class Mediation { MediationSdk = 3, Custom = 12 };

    struct AdRevenue {
        std::string MonetizationNetwork;
        Mediation MediationNetwork = Mediation::Custom;
        double Revenue = 0;
        std::string Currency;
        AnalyticsParameters Parameters;
    };

    Event<DeepLinkStatus, const std::string&> OnDeepLinkReceived;

    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            Ref<IConversionDataReceiver> receiver) = 0;
    virtual void StartSdk() = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace throng
