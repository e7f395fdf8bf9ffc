/*
 * Checks how a QuitKeeper holds back display calls from other threads while the loop is in its
 * frame, and how it ends a process whose loop no longer reacts to a signal. The second test needs
 * a child process, since the keeper exits it.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/QuitKeeper.h"
#include "engine/scene/Engine.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace throng {

namespace {

// The order of the members matters: the device and the engine are built from the folder, and the
// engine from the device.
struct Game {
    TemporaryFolder Folder;
    std::shared_ptr<DesktopDevice> Device = std::make_shared<DesktopDevice>(Folder.Path());
    Engine Engine{{.AssetRoots = {Folder.Path()}, .Platform = Device, .RegisterTypes = [](TypeRegistry&) {}}};
};

TEST(QuitKeeper, AnotherThreadsCallToTheDisplayWaitsForTheLoopToLeaveItsFrame) {
    Game game;
    {
        QuitKeeper keeper(game.Engine);
        std::atomic<bool> isCalled{false};
        std::thread aside([&] {
            const QuitKeeper::AsideDisplayCall call;
            isCalled = true;
        });
        // Gives the other thread time to reach its call, which must still be blocked.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(isCalled);
        {
            // The other thread gets its turn only while this object lives, so the join has to
            // happen in its scope.
            const QuitKeeper::DisplayWait wait(keeper);
            aside.join();
        }
        EXPECT_TRUE(isCalled);
        // The loop's own thread has its turn already.
        {
            const QuitKeeper::AsideDisplayCall call;
        }
        game.Engine.Quit();
    }
}

TEST(QuitKeeperDeathTest, TheBoundEndsALoopStuckInAFrameAndPrintsWhatTheLogHeldBack) {
    // This style runs the test binary anew for the child instead of only forking a process that
    // may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Game game;
            const QuitKeeper keeper(game.Engine);
            Log::Error("Drawing: the gate is broken");
            Log::Error("Drawing: the gate is broken");
            raise(SIGTERM);
            // Never lets go of the engine.
            for (;;)
                pause();
        },
        testing::ExitedWithCode(128 + SIGTERM),
        R"(the gate is broken \[1 more times in the last [0-9.]+ s, up to here\].*did not end within 10 s)");
}

}  // namespace

}  // namespace throng
