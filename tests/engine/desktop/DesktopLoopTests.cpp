/*
 * Pushes made-up SDL events into a running loop and checks what the game sees of them. Events are
 * posted from a Layout callback, so their effect shows in the next frame, and touches and pause
 * changes go into one list whose order is compared. The other tests fit the device's portrait
 * screen into windows of several shapes and pace frames with the clock.
 */
#include "engine/base/Enum.h"
#include "engine/base/Files.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Engine.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace throng {

namespace {

void PostWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
    // The queue takes a copy of the event, so the local one may go.
    SDL_PushEvent(&event);
}

void PostPress(int button, int x, int y) {
    SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = static_cast<Uint8>(button), .x = x, .y = y}};
    SDL_PushEvent(&event);
}

void PostClose() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

TEST(DesktopLoop, TheMouseIsAFingerThatLosingFocusCancelsAndClosingPausesFirst) {
    const TemporaryFolder folder;
    Window window({.Size = {1000, 400}, .IsOffscreen = true});
    const auto device = std::make_shared<DesktopDevice>(folder.Path());
    Engine engine({.AssetRoots = {folder.Path()}, .Platform = device, .RegisterTypes = [](TypeRegistry&) {}});

    std::vector<std::string> seen;
    // Each entry is played after its frame's touches are noted, so the first frame's press is seen
    // in the second. The right button comes first and must leave no touch. A fourth frame would
    // make at() throw.
    const std::vector<std::function<void()>> user = {
        [] { PostPress(SDL_BUTTON_RIGHT, 1, 1), PostPress(SDL_BUTTON_LEFT, 500, 100); },
        [] { PostWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), PostWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); }, PostClose};
    std::size_t frame = 0;
    engine.On(FramePhase::Layout) += Unowned([&] {
        for (const Touch& touch : device->Touch().Touches())
            seen.push_back(fmt::format("{} {} {}", EnumName(touch.Phase), touch.Position.x, touch.Position.y));
        user.at(frame++)();
    });
    engine.OnPauseChanged += Unowned([&](bool isPaused) { seen.push_back(isPaused ? "pause" : "resume"); });

    DesktopLoop(engine, window, *device).Run();
    // The 1000x400 window holds a 300x400 screen starting at x 350. The press lies 150 pixels into
    // it and 300 above its bottom, which at 1080 units to 300 pixels gives 540 and 1080.
    EXPECT_THAT(seen, testing::ElementsAre("Began 540 1080", "pause", "resume", "Canceled 540 1080", "pause"));
}

TEST(DesktopDevice, KeepsAPortraitScreenInTheMiddleOfAnyWindow) {
    // Spare room is split evenly: a screen 810 wide in 1920 starts at (1920 - 810) / 2 = 555.
    const std::tuple<Vector2Int, Vector2Int, Vector2Int> cases[] = {
        {{540, 960}, {540, 960}, {0, 0}}, {{1920, 1080}, {810, 1080}, {555, 0}}, {{300, 1000}, {300, 700}, {0, 150}}};
    const TemporaryFolder saves;
    DesktopDevice device(saves.Path());
    for (const auto& [window, size, origin] : cases) {
        device.FitScreenTo(window);
        EXPECT_EQ(device.Screen().PixelSize, size);
        EXPECT_EQ(device.Screen().PixelOrigin, origin);
        EXPECT_EQ(device.ToLogical(origin + size), device.Screen().Size);
        EXPECT_EQ(device.Screen().Size.x, ScreenInfo::LogicalWidth);
    }
}

TEST(FrameClock, HoldsFramesToTheRateAndCountsAllTheirTime) {
    FrameClock clock;
    float seconds = 0;
    for (int frame = 0; frame < 10; ++frame)
        seconds += clock.WaitForFrame(FrameClock::RateFor({.TargetFrameRate = 200}, 60));
    // Ten frames of 1/200 s take 0.05 s, and the bound leaves a little for float rounding.
    EXPECT_GE(seconds, 0.0499f);
    // The VSyncCount decides over the target rate: 60 / 2 = 30.
    EXPECT_NEAR(FrameClock::RateFor({.TargetFrameRate = 200, .VSyncCount = 2}, 60), 30, 2);
}

}  // namespace

}  // namespace throng
