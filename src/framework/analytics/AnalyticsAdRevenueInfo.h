#pragma once

#include <string>

namespace throng {

enum class MediationNetworkType { None, MediationSdk };

/// What one ad has paid.
struct AnalyticsAdRevenueInfo {
    std::string AdUnitIdentifier;
    std::string Currency;
    std::string NetworkName;  ///< The ad network that served the ad.
    double Value = 0;
    std::string Location;  ///< A country code.
    std::string Placement;
    throng::MediationNetworkType MediationNetworkType = throng::MediationNetworkType::None;

    std::string ToString() const;
};

}  // namespace throng
