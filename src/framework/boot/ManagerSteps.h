#pragma once

#include "framework/startup/GameInitializeEntityBase.h"

namespace throng {

class AdvertisementManagerConfig;

namespace GameLoading {

/// Applies the CommonGameConfig and creates the framework's managers.
class CommonStartGameInitializeEntity : public GameInitializeEntityBase {
protected:
    Task<> Load() override;
};

/// Starts the ads, and waits until their SDK is ready.
class AdvertisementGameInitializeEntity : public GameInitializeEntityBase {
public:
    void Describe(Fields& fields) override;

protected:
    Task<> Load() override;

private:
    Ref<AdvertisementManagerConfig> _config;  ///< Needed in the loading scene, where there is no GameManager to ask.
};

/// Starts analytics.
class PostAdvertisementGameInitializeEntity : public GameInitializeEntityBase {
protected:
    Task<> Load() override;
};

/// Starts the online services.
class OnlineServicesGameInitializeEntity : public GameInitializeEntityBase {
protected:
    Task<> Load() override;
};

}  // namespace GameLoading

}  // namespace throng
