/*
 * Creates the online-services object from its template, keeps it across scene loads and starts it,
 * while LoadingAwait waits only for a signal set one frame later.
 */
#include "framework/boot/online/OnlineServicesManager.h"

#include "framework/core/time/DelayManager.h"

namespace throng {

void OnlineServicesManager::Initialize() {
    DelayManager::Instance()->ExecuteRoutine(InitGameServices());
}

Task<> OnlineServicesManager::LoadingAwait() {
    co_await Singleton::LoadingAwait();
    co_await _initializeTask;
}

Routine OnlineServicesManager::InitGameServices() {
    if (const Ref<OnlineServicesSdk> original = Assets().TryLoad<OnlineServicesSdk>(SdkTemplate)) {
        const Ref<OnlineServicesSdk> sdk = Instantiate(original);
        KeepAcrossScenes(sdk->Object());
        sdk->InitializeAsync({.EnvironmentName = "production"});
    }
    co_await NextFrame{};
    // Reached with or without a template, and InitializeAsync is not awaited before it.
    _initializeTask.Set();
}

}  // namespace throng
