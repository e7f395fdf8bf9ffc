/*
 * Covers the daily login reward: once per calendar day, saved across a restart, and ending when
 * the list runs out. The tests set the device clock or use the sample's day buttons, claim, and
 * compare coins.
 */
#include "RewardSampleTest.h"
#include "framework/retention/login/DailyRewardManager.h"
#include "framework/retention/login/DailyRewardScreenElement.h"

namespace throng {

namespace {

class LoginReward : public RewardSampleTest {
protected:
    LoginReward() : RewardSampleTest("Samples/LoginReward") {}
};

TEST_F(LoginReward, ComesOncePerCalendarDayAndOutlivesAKill) {
    TestDevice().Clock = MakeDateTime(2030, 12, 31, 23, 50);
    Open();
    TapAndWait("Today");
    TapObject("Claim");
    Reopen();
    EXPECT_EQ(Coins(), 50);
    TapAndWait("Today");
    EXPECT_FALSE(IsOnScreen("Claim"));

    // The first date comes ten minutes after the claim but on a new day. The second has the same
    // day and month one year later, so the year must be compared too.
    for (const DateTime later : {MakeDateTime(2031, 1, 1), MakeDateTime(2031, 12, 31, 23, 55)}) {
        TestDevice().Clock = later;
        EXPECT_FALSE(DailyRewardManager::Instance().IsReceivedRewardToday()) << FormatDateTime(later);
    }
    TapAndWait("Today");
    TapObject("Claim");
    EXPECT_EQ(Coins(), 50 + 75);
}

TEST_F(LoginReward, AShortLastStackShowsItsOwnDaysAndThenNothingIsLeft) {
    AddFile(
        "Samples/Rewards/Login/Config.asset",
        "{type: DailyRewardGameDataSO, amountRewardsInStack: 2, rewards: [Rewards/Coin, Rewards/Coin, Rewards/Coin]}");
    Open();
    // Three rewards in stacks of two: days one and two show two entries, and day three shows only
    // its own.
    for (const std::size_t shownDays : {2, 2, 1}) {
        TapAndWait("NextDay");
        EXPECT_EQ(FindComponents<DailyRewardScreenElement>().size(), shownDays);
        TapAndWait("Claim");
    }
    TapAndWait("NextDay");
    EXPECT_FALSE(IsOnScreen("Claim"));
    // With nothing left, a direct claim must not pay, so the total stays at three coins.
    DailyRewardManager::Instance().RewardClaimed();
    EXPECT_EQ(Coins(), 3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("must be a multiple of 2")));
}

}  // namespace

}  // namespace throng
