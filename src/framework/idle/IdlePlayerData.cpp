/*
 * Keeps the time of the last income in memory between LoadData and SaveData, in the same stash
 * file as the levels.
 */
#include "framework/idle/IdlePlayerData.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/save/Stash.h"

namespace throng {

int IdlePlayerData::GetIdleLevel(std::string_view) const {
    return 1;
}

void IdlePlayerData::IncreaseLevel(std::string_view type) {
    Stash::Save(fmt::format("{}{}", SaveKeys::LevelPrefix, type), GetIdleLevel(type) + 1, SaveKeys::File);
    Stash::SaveCache();
}

void IdlePlayerData::SaveData() const {
    Stash::Save(SaveKeys::LastIncomeTime, lastReceivePassiveIncomeTime, SaveKeys::File);
}

void IdlePlayerData::LoadData() {
    // The current time is the fallback, so with nothing saved no time counts as already waited.
    lastReceivePassiveIncomeTime = Stash::Load(SaveKeys::LastIncomeTime, SaveKeys::File, CurrentDevice().LocalNow());
}

void IdlePlayerData::DeleteData() {
    Stash::DeleteFile(SaveKeys::File);
}

}  // namespace throng
