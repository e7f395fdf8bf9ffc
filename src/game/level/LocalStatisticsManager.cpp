/*
 * Moves three remembered values between memory and the stash, each read back under the key that
 * saved it.
 */
#include "game/level/LocalStatisticsManager.h"

#include "framework/save/SavedValue.h"
#include "framework/save/Stash.h"

namespace throng {

void LocalStatisticsManager::SaveData() {
    Stash::Save(RewardButtonSaveKey, _rewardButtonLevelNumber);
    Stash::Save(LastBoxHealthSaveKey, _lastBoxingEnemyHealth);
    Stash::Save(LevelInfoSaveKey, _lastLevelInfo);
}

void LocalStatisticsManager::LoadData() {
    _rewardButtonLevelNumber = SavedCounter(RewardButtonSaveKey).Get();
    // A health of 0 is the fallback when none is stored.
    _lastBoxingEnemyHealth = Stash::Load(LastBoxHealthSaveKey, 0.0f);
    _lastLevelInfo = Stash::Load(LevelInfoSaveKey, LastLevelInfo::Default());
}

}  // namespace throng
