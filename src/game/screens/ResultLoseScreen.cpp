/*
 * Supplies the losing side of the result flow: the reward for a loss, its text and a request for
 * the same level.
 */
#include "game/screens/ResultLoseScreen.h"

#include "framework/economy/rewards/CurrencyRewards.h"
#include "game/level/LevelBase.h"
#include "game/level/OwedResultReward.h"

namespace throng {

Ref<MainCurrencyRewardSO> ResultLoseScreen::CurrentReward() const {
    return OwedResultReward::RewardOf(CurrentLevel(), /*isWin=*/false);
}

std::string ResultLoseScreen::CoinsText() const {
    // Rounded to whole coins, so 12.6 reads +13.
    return fmt::format("+{:.0f}", Reward().AmountToAdd());
}

// Copies location, level and replay flag from the levels manager, so the retry keeps the kind of
// the attempt just lost.
CommonCreateLevelInfo ResultLoseScreen::NextLevelRequest() const {
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    CommonCreateLevelInfo request;
    request.LocationInfo = levels->CurrentLocationInfo();
    request.LevelInfo = levels->CurrentLevelInfo();
    request.IsLevelReplay = levels->IsReplayLevel();
    return request;
}

}  // namespace throng
