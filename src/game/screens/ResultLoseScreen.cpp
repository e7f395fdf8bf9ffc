#include "game/screens/ResultLoseScreen.h"

#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/startup/GameManager.h"
#include "game/settings/GameSettings.h"

namespace throng {

Ref<MainCurrencyRewardSO> ResultLoseScreen::CurrentReward() const {
    return GameManager::Instance()->GetConfig<GameSettings>()->LoseReward;
}

std::string ResultLoseScreen::CoinsText() const {
    return fmt::format("+{:.0f}", Reward().AmountToAdd());
}

CommonCreateLevelInfo ResultLoseScreen::NextLevelRequest() const {
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    CommonCreateLevelInfo request;
    request.LocationInfo = levels->CurrentLocationInfo();
    request.LevelInfo = levels->CurrentLevelInfo();
    request.IsLevelReplay = levels->IsReplayLevel();
    return request;
}

}  // namespace throng
