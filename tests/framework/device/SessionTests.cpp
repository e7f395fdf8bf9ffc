/*
 * Checks what is measured around a session: play time summed over runs, time spent away between
 * them, and changes of the network. Quitting and restarting the engine within a test stands for
 * separate runs, with the simulated clock moved by hand.
 */
#include "framework/device/session/GameExitManager.h"
#include "framework/device/session/NetworkManager.h"
#include "framework/device/session/SessionManager.h"
#include "framework/save/Stash.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using namespace std::chrono_literals;
using SessionTest = FrameworkTest;

TEST_F(SessionTest, TimeInTheGameAddsUpOverRunsAndIsCountedOnce) {
    Boot();
    RunSeconds(1);
    SessionManager::Instance().RememberIngameTime();
    RunSeconds(2);
    // The second stored halfway must not be added again: 1 + 2 gives 3, not 4.
    EXPECT_NEAR(SessionManager::Instance().IngameTimeSeconds(), 3, 0.05f);

    QuitAndRestart();
    RunSeconds(3);
    // 3 s from the first run and 3 s from this one make 6 s, a tenth of a minute.
    EXPECT_NEAR(SessionManager::Instance().IngameTimeMinutes(), 0.1f, 0.002f);
}

TEST_F(SessionTest, TheNextRunKnowsHowLongThePlayerWasAway) {
    Boot();
    EXPECT_FALSE(GameExitManager::Instance().HasExit());
    RunSeconds(3);

    QuitAndRestart();
    TestDevice().Clock += 2h;
    EXPECT_TRUE(GameExitManager::Instance().HasExit());
    EXPECT_EQ(GameExitManager::Instance().OfflineTime(), 2h);

    // Text that is no time counts as no recorded exit.
    Stash::Save(GameExitManager::ExitTimeSaveKey, std::string("yesterday"));
    Stash::SaveCache();
    Restart();
    EXPECT_FALSE(GameExitManager::Instance().HasExit());
}

TEST_F(SessionTest, ChangesOfTheNetworkAreReportedEvenWhileTimeStands) {
    Boot();
    Time::SetScale(0);
    std::vector<bool> reports;
    NetworkManager& network = NetworkManager::Instance();
    network.OnNetworkReachabilityChanged += Unowned([&](bool hasNetwork) { reports.push_back(hasNetwork); });

    RunSeconds(2.5f);
    network.SetNetworkReachability(Reachability::CarrierData);
    TestDevice().HasNetwork = false;
    // Losing the network shows only at the manager's next check, not at once.
    EXPECT_TRUE(network.HasNetwork());
    RunSeconds(2);
    EXPECT_FALSE(network.HasNetwork());
    // One report for each change of the answer; setting carrier data while already connected adds
    // no second true.
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

}  // namespace

}  // namespace throng
