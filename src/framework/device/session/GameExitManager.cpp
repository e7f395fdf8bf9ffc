#include "framework/device/session/GameExitManager.h"

#include "engine/device/Device.h"
#include "framework/save/Stash.h"

namespace throng {

DateTime GameExitManager::ExitTimeSave() const {
    return Stash::LoadRequired<DateTime>(ExitTimeSaveKey);
}

void GameExitManager::SetExitTimeSave(DateTime time) {
    Stash::Save(ExitTimeSaveKey, time);
}

void GameExitManager::SaveData() {
    SetExitTimeSave(CurrentDevice().LocalNow());
}

void GameExitManager::LoadData() {
    // A stamp that cannot be read counts as none, or it would stop every start.
    const std::optional<DateTime> stamp =
        Stash::KeyExists(ExitTimeSaveKey) ? Stash::TryLoad<DateTime>(ExitTimeSaveKey) : std::nullopt;
    if (stamp) {
        _hasExit = true;
        _exitTime = *stamp;
        _offlineTime = CurrentDevice().LocalNow() - *stamp;
    }
    SaveData();
}

}  // namespace throng
