/*
 * Prepares a stored exit time, then opens the sample's screen and reaches the offline reward
 * manager.
 */
#include "framework/samples/rewards/OfflineIncomeSample.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/device/session/GameExitManager.h"
#include "framework/retention/offline/OfflineRewardManager.h"
#include "framework/save/Stash.h"

namespace throng {

void OfflineIncomeSample::Describe(Fields& fields) {
    RewardSample::Describe(fields);
    fields("firstMinutesAway", _firstMinutesAway);
}

void OfflineIncomeSample::OnCreate() {
    // An exit time already stored is never overwritten, so real absences count from the second run
    // on.
    if (_firstMinutesAway == 0 || Stash::KeyExists(GameExitManager::ExitTimeSaveKey))
        return;
    // With 90, the stored exit lies an hour and a half before now.
    Stash::Save(GameExitManager::ExitTimeSaveKey, CurrentDevice().LocalNow() - std::chrono::minutes(_firstMinutesAway));
    Stash::SaveCache();
}

void OfflineIncomeSample::Start() {
    RewardSample::Start();
    OfflineRewardManager::Instance().DummyCall();
}

}  // namespace throng
