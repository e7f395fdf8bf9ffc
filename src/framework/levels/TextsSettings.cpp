/*
 * Ties each interface text to a key in the asset's data. The keys are the member names with a
 * small first letter, and renaming one cuts the link to data already written under the old key.
 */
#include "framework/levels/TextsSettings.h"

namespace throng {

void TextsSettings::Describe(Fields& fields) {
    fields("playerDefaultName", PlayerDefaultName);
    fields("levelFormat", LevelFormat);
    fields("bonusLevel", BonusLevel);
    fields("bonusLevelFormat", BonusLevelFormat);
    fields("dayFormat", DayFormat);
    fields("currencyReward", CurrencyReward);
    fields("currencyAdditionalReward", CurrencyAdditionalReward);
    fields("chestText", ChestText);
    fields("unlockRandomFormat", UnlockRandomFormat);
    fields("getMoneyForAd", GetMoneyForAd);
    fields("chestRoomInfo", ChestRoomInfo);
    fields("unlocked", Unlocked);
    fields("use", Use);
    fields("used", Used);
    fields("play", Play);
}

}  // namespace throng
