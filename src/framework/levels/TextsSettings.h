/*
 * Holds the interface's wording in one asset, each text starting from a default. Texts with {0}
 * are patterns with a place for one value, and StatisticsManager falls back on PlayerDefaultName
 * while no name is saved.
 */
#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// Texts and formats that the interface shows.
class TextsSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string PlayerDefaultName = "Player";
    std::string LevelFormat = " {0}";
    std::string BonusLevel = "Bonus Level";
    std::string BonusLevelFormat = "Bonus Level {0}";
    std::string DayFormat = "Day {0}";
    // A pattern too, though its name does not say so: 50 gives "Reward 50".
    std::string CurrencyReward = "Reward {0}";
    std::string CurrencyAdditionalReward = "+{0}";
    std::string ChestText = "Chest";
    std::string UnlockRandomFormat = "Unlock random for {0}";
    std::string GetMoneyForAd = "Get money\n{0}";
    std::string ChestRoomInfo = "Get in chest room";
    std::string Unlocked = "Unlocked";
    std::string Use = "Use";
    std::string Used = "Used";
    std::string Play = "Play";
};

}  // namespace throng
