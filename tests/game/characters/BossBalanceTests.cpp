/*
 * Checks that a boss value rises by a fixed amount after each full interval of levels.
 */
#include "game/settings/BossBalanceSettings.h"

#include <gtest/gtest.h>

namespace throng {

// From 100, 10 is added per 3 levels past level 5: level 7 gives 100, level 8 gives 110, and level
// 11, two intervals on, gives 120.
TEST(BossBalance, GrowsInWholeStepsFromItsStartLevel) {
    for (const auto& [level, health] : {std::pair{0, 100.0f}, {7, 100.0f}, {8, 110.0f}, {11, 120.0f}})
        EXPECT_EQ(BossBalanceSettings::GetInfo(level, 100, 10, 3, 5), health) << level;
    // An interval of zero means no growth and must not be divided by.
    EXPECT_EQ(BossBalanceSettings::GetInfo(50, 100, 10, 0, 5), 100);
}

}  // namespace throng
