/*
 * Looks up the boss's balance by the number of completed levels and applies it to the finish.
 * LevelBase calls Initialize() after it has chosen the finish and before it initializes that
 * finish.
 */
#include "game/level/LevelBalanceController.h"

#include "framework/levels/statistics/StatisticsManager.h"
#include "game/finishes/FinishControllerBase.h"
#include "game/level/LevelBase.h"
#include "game/settings/BossBalanceSettings.h"

namespace throng {

void LevelBalanceController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("level", _level);
    fields("bossBalance", _bossBalance);
}

void LevelBalanceController::Initialize() {
    // The settings are optional: without them the finish is left as it is.
    if (!_bossBalance)
        return;
    const int completedLevels = StatisticsManager::Instance().CompletedLevelsCount.Get();
    _level->FinishController()->ApplyBossBalance(_bossBalance->GetInfo(completedLevels));
}

}  // namespace throng
