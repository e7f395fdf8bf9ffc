/*
 * Saves the sample, shifts the device clock and reopens the game, so that the length of the time
 * away is known when the balance and the popup are checked. The fixture opens the sample before a
 * test body runs.
 */
#include "RewardSampleTest.h"
#include "framework/retention/offline/OfflineRewardManager.h"
#include "framework/save/MainDataSaver.h"

namespace throng {

namespace {

using namespace std::chrono_literals;

/// The sample pays 15 coins a minute, for 1 to 120 minutes, and its first run comes after 90.
class OfflineIncome : public RewardSampleTest {
protected:
    OfflineIncome() : RewardSampleTest("Samples/OfflineIncome") { Open(); }
};

TEST_F(OfflineIncome, PaysForTheClampedTimeAwayBeforeAnyPopup) {
    // 10 min pays 10 * 15 = 150 and 10 h is cut to 120 min, 1800, while 30 s and a clock set back
    // pay nothing. Saving comes first, so that the absence starts at the old time.
    for (const auto [away, income] : {std::pair<TimeSpan, float>{30s, 0}, {-5h, 0}, {10min, 150}, {10h, 1800}}) {
        const float before = Coins();
        MainDataSaver::Instance().SaveForce();
        TestDevice().Clock += away;
        Reopen();
        EXPECT_EQ(Coins() - before, income) << away.count();
        EXPECT_EQ(OfflineRewardManager::Instance().HasReward(), income > 0);
    }
}

TEST_F(OfflineIncome, ALockHoldsThePopupBackAndOnlyAWatchedVideoTriplesTheIncome) {
    OfflineRewardManager::Instance().LockPopupShow();
    RunSeconds(1.5f);
    EXPECT_FALSE(IsOnScreen("Triple"));
    OfflineRewardManager::Instance().UnlockPopupShow(true);
    RunSeconds(1.5f);

    TapObject("Triple");
    EndVideo(false);
    // A video closed early leaves the single 90 * 15 = 1350.
    EXPECT_EQ(Coins(), 1350);
    RunSeconds(1);
    TapObject("Triple");
    EndVideo(true);
    EXPECT_EQ(Coins(), 3 * 1350);
}

}  // namespace

}  // namespace throng
