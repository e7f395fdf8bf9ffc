#pragma once

#include "framework/boot/online/OnlineServicesManager.h"

namespace throng {

/// Stands in for the online services: it takes a while to start, and its data can make it fail.
class LocalOnlineServicesSdk final : public OnlineServicesSdk {
public:
    void Describe(Fields& fields) override;
    void InitializeAsync(const Options& options) override { StartRoutine(Connect(options.EnvironmentName)); }

    /// Empty until the start has succeeded.
    const std::string& EnvironmentName() const { return _environmentName; }

private:
    Routine Connect(std::string environmentName);

    float _initializeDelay = 0.5f;  ///< Real seconds.
    bool _shouldFail = false;
    std::string _environmentName;
};

}  // namespace throng
