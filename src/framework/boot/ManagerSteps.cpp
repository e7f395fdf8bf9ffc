/*
 * Holds the start-up steps that bring the framework's managers to life. A step does its own work
 * in Load and then awaits the base class's Load. The ads and online steps also wait for their
 * manager to finish loading, so they last as long as that takes.
 */
#include "framework/boot/ManagerSteps.h"

#include "engine/device/Device.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/boot/online/OnlineServicesManager.h"
#include "framework/device/session/GameExitManager.h"
#include "framework/device/session/NetworkManager.h"
#include "framework/device/session/SessionManager.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/levels/time/TimeManager.h"
#include "framework/services/rate/RateManager.h"
#include "framework/startup/CommonGameConfig.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/toasts/ToastManager.h"

namespace throng::GameLoading {

namespace {

// The fold over the comma operator calls Instance() strictly from left to right, so the order of
// the template arguments is the order of creation. The cast to void discards each result.
template <class... Managers>
void CreateInOrder() {
    (static_cast<void>(Managers::Instance()), ...);
}

}  // namespace

Task<> CommonStartGameInitializeEntity::Load() {
    const Ref<CommonGameConfig> config = GameManager::Instance()->GetConfig<CommonGameConfig>();
    CurrentDevice().Touch().SetMultiTouchEnabled(config->MultiTouchEnabled);
    CurrentDevice().Pacing() = {.TargetFrameRate = config->TargetFrameRate, .VSyncCount = config->VSyncCount};

    // Reordering this list changes which managers already exist when a later one is created.
    CreateInOrder<TimeManager, CommonLevelsManager, NetworkManager, SessionManager, GameStateManager, GameContainer,
                  MainMoneyHandler, ToastManager, ScreensManager, RateManager, GameExitManager>();
    co_await GameInitializeEntityBase::Load();
}

void AdvertisementGameInitializeEntity::Describe(Fields& fields) {
    GameInitializeEntityBase::Describe(fields);
    fields("config", _config);
}

Task<> AdvertisementGameInitializeEntity::Load() {
    // The config is handed over before the first Instance() call below. Without one, a config set
    // earlier, such as by GdprAdvertisementStatusImplementation, stays in place.
    if (_config)
        AdvertisementManager::SetConfig(_config);
    co_await AdvertisementManager::Instance().LoadingAwait();
    co_await GameInitializeEntityBase::Load();
}

Task<> PostAdvertisementGameInitializeEntity::Load() {
    // Nothing of analytics is awaited here; the step goes straight on to the base's Load.
    AnalyticsManager::Instance().DummyCall();
    co_await GameInitializeEntityBase::Load();
}

Task<> OnlineServicesGameInitializeEntity::Load() {
    co_await OnlineServicesManager::Instance().LoadingAwait();
    co_await GameInitializeEntityBase::Load();
}

}  // namespace throng::GameLoading
