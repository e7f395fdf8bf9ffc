#pragma once

#include "engine/scene/Component.h"
#include "framework/core/singletons/Singleton.h"

#include <string>

namespace throng {

/// What the game needs of the online-services SDK.
class OnlineServicesSdk : public Component {
public:
    struct Options {
        std::string EnvironmentName;
    };

    virtual void InitializeAsync(const Options& options) = 0;
};

/// Starts the online services. It is ready a frame later whatever becomes of them, so they never hold the game up.
class OnlineServicesManager : public Singleton<OnlineServicesManager> {
public:
    static constexpr const char* SdkTemplate = "Sdk/OnlineServices";

    void Initialize() override;
    Task<> LoadingAwait() override;

private:
    Routine InitGameServices();

    Signal _initializeTask;
};

}  // namespace throng
