/*
 * Binds the settings' members to the keys of their data. CurrencyRewards.h is included here
 * because the header only forward-declares the class that its three reward Refs point to.
 */
#include "game/settings/GameSettings.h"

#include "framework/economy/rewards/CurrencyRewards.h"

namespace throng {

void GameSettings::Describe(Fields& fields) {
    fields("freeColorSwitchesInDay", FreeColorSwitchesInDay);
    fields("adRewardMultiplier", _adRewardMultiplier);
    fields("gateTextFogCurve", _gateTextFogCurve);
    fields("winReward", WinReward);
    fields("bonusWinReward", BonusWinReward);
    fields("loseReward", LoseReward);
    fields("gamePhysics", GamePhysics);
    fields("finishPhysics", FinishPhysics);
}

}  // namespace throng
