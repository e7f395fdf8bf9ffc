/*
 * Plays finger events, links and frame times into the touch screen and the simulated device,
 * without a window. Finger events are queued between frames, and each BeginFrame turns them into
 * at most one touch per finger here, which NextFrame spells as text.
 */
#include "engine/base/Enum.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/SimulatedDevice.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

/// Runs a frame and spells its touches as "finger phase x".
std::string NextFrame(TouchScreen& screen) {
    screen.BeginFrame();
    std::string text;
    for (const Touch& touch : screen.Touches())
        text += fmt::format("[{} {} {}]", touch.FingerId, EnumName(touch.Phase), touch.Position.x);
    return text;
}

TEST(TouchScreen, TapsQuickerThanAFrameAreSpreadOverFrames) {
    TouchScreen screen;
    screen.Press(0, {1, 0});
    screen.Move(0, {2, 0});
    screen.Release(0, {3, 0});
    // The second press waits until the first tap has ended. The first frame begins at 1, the next
    // one ends at 3 with a delta of 3 - 1 = 2, and the third begins at 9.
    screen.Press(0, {9, 0});
    EXPECT_EQ(NextFrame(screen), "[0 Began 1]");
    EXPECT_EQ(NextFrame(screen), "[0 Ended 3]");
    EXPECT_EQ(screen.Primary()->Delta, Vector2(2, 0));
    EXPECT_EQ(NextFrame(screen), "[0 Began 9]");
    EXPECT_EQ(NextFrame(screen), "[0 Stationary 9]");
}

TEST(TouchScreen, ASecondFingerIsIgnoredWhileMultiTouchIsOff) {
    TouchScreen screen;
    screen.SetMultiTouchEnabled(false);
    screen.Press(0, {1, 0});
    screen.Press(1, {5, 0});
    EXPECT_EQ(NextFrame(screen), "[0 Began 1]");
    screen.Move(0, {2, 0});
    // The ignored finger's release must not disturb the first finger.
    screen.Release(1, {6, 0});
    EXPECT_EQ(NextFrame(screen), "[0 Moved 2]");
}

TEST(TouchScreen, ACancelledFingerIsNotReleasedLater) {
    TouchScreen screen;
    screen.Press(0, {1, 0});
    // The press has to be seen by a frame first, so that there is a touch to cancel.
    NextFrame(screen);
    screen.CancelAll();
    screen.Release(0, {4, 0});
    EXPECT_EQ(NextFrame(screen), "[0 Canceled 1]");
    EXPECT_EQ(NextFrame(screen), "");
}

TEST(Device, OpensOnlyWebLinks) {
    const LogListener quiet([](LogLevel, std::string_view) {});
    const TemporaryFolder saves;
    SimulatedDevice device(saves.Path());
    // Refused are links with another scheme or none, no host, a line break or a leading space. The
    // scheme's case does not matter.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://", "https://a\nb", " http://a", "HTTPS://a/b"})
        device.OpenLink(url);
    EXPECT_THAT(device.OpenedLinks, testing::ElementsAre("HTTPS://a/b"));
}

TEST(SimulatedDevice, ItsClockLosesNothingToRounding) {
    const TemporaryFolder saves;
    SimulatedDevice device(saves.Path());
    const DateTime start = device.LocalNow();
    // A frame lasts 16.67 ms. Cut to whole milliseconds each time, 3600 of them would come to 57.6
    // s instead of a minute.
    for (int frame = 0; frame < 3600; ++frame)
        device.BeginFrame(1.0f / 60);
    EXPECT_EQ(device.LocalNow() - start, std::chrono::minutes(1));
}

}  // namespace

}  // namespace throng
