#include "engine/desktop/DesktopLoop.h"

#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Engine.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace throng {

namespace {

constexpr int MouseFinger = 0;
/// Beside the game in a window that it does not fill.
constexpr Color Surround{0.06f, 0.09f, 0.18f};

/// Once the game has been asked to end, it has this long to go. Past it, it is stuck, in a call to a display that
/// will never answer, say, and the process ends itself, with the save made by then.
constexpr unsigned LongestEndSeconds = 10;

std::atomic<int> ReceivedSignal{0};
std::atomic<bool> IsEnding{false};

/// The first signal asks the loop to quit as a close does, with its save. A second one, or one that comes once the
/// loop is over, ends the process at once, whatever it is waiting for.
extern "C" void OnEndingSignal(int number) {
    if (IsEnding.load() || ReceivedSignal.exchange(number) != 0)
        _exit(128 + number);
    alarm(LongestEndSeconds);
}

extern "C" void OnEndTakingTooLong(int /*number*/) {
    constexpr std::string_view message = "error: the game did not end within 10 s of being asked to, and ends now\n";
    (void)write(STDERR_FILENO, message.data(), message.size());
    const int signal = ReceivedSignal.load();
    _exit(signal != 0 ? 128 + signal : EXIT_FAILURE);
}

void TakeEndingSignals() {
    struct sigaction action{};
    action.sa_handler = &OnEndingSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGINT, SIGTERM})
        sigaction(number, &action, nullptr);
    action.sa_handler = &OnEndTakingTooLong;
    sigaction(SIGALRM, &action, nullptr);
}

}  // namespace

DesktopLoop::DesktopLoop(Engine& engine, Window& window, DesktopDevice& device)
    : _engine(engine),
      _window(window),
      _device(device),
      _renderer(DrawingAim::Speed, window.MakeSideContexts(FrameRenderer::UsefulSideContexts())) {
    _engine.On(FramePhase::Draw) += Bind(this, &DesktopLoop::Draw);
}

void DesktopLoop::Run() {
    TakeEndingSignals();
    while (!_engine.HasQuit()) {
        if (_engine.IsPaused())
            WaitInBackground();
        const float seconds = _clock.WaitForFrame(FrameClock::RateFor(_device.Pacing(), _window.RefreshRate()));
        for (SDL_Event event; !_engine.HasQuit() && SDL_PollEvent(&event);)
            Handle(event);
        // A window that the display has taken away is closed, as far as the player can tell.
        if (ReceivedSignal.load() != 0 || _window.IsLost())
            _engine.Quit();
        else if (!_engine.IsPaused())
            RunFrame(seconds);
    }
    IsEnding = true;
    // What is left is to let go of the engine, the window and the display, which must not take long either.
    if (ReceivedSignal.load() == 0)
        alarm(LongestEndSeconds);
}

void DesktopLoop::RunFrame(float realSeconds) {
    _drawnWindowSize = _window.PixelSize();
    _device.FitScreenTo(_drawnWindowSize);
    _engine.RunFrame(realSeconds);
    Present();
}

void DesktopLoop::Draw() {
    _renderer.Draw(_device.Screen().PixelSize);
}

void DesktopLoop::Present() {
    _isUncovered = false;
    _renderer.Present(_drawnWindowSize, _device.Screen().PixelOrigin, Surround);
    _window.Present(std::max(_device.Pacing().VSyncCount, 0));
}

void DesktopLoop::WaitInBackground() {
    // A new size needs a new layout, which a frame in which no time passes gives.
    if (_window.PixelSize() != _drawnWindowSize)
        RunFrame(0);
    else if (_isUncovered)
        Present();
    // A signal that another thread takes does not end the wait, so it has a limit.
    constexpr int longestWaitMilliseconds = 200;
    SDL_WaitEventTimeout(nullptr, longestWaitMilliseconds);
    _clock.Restart();
}

void DesktopLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        _engine.Quit();
    else if (event.type == SDL_SYSWMEVENT)
        _window.Notice(*event.syswm.msg);
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindow(event.window);
    else if (!_engine.IsPaused())
        HandleInput(event);
}

void DesktopLoop::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        _device.Touch().CancelAll();
        _engine.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetPaused(false); break;
    case SDL_WINDOWEVENT_RESTORED: _engine.SetPaused(_engine.IsPaused() && !SDL_GetKeyboardFocus()); break;
    case SDL_WINDOWEVENT_EXPOSED: _isUncovered = true; break;
    default: break;
    }
}

void DesktopLoop::HandleInput(const SDL_Event& event) {
    TouchScreen& touch = _device.Touch();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch.Press(MouseFinger, ToLogical(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch.Release(MouseFinger, ToLogical(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: touch.Move(MouseFinger, ToLogical(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: touch.TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_TEXTINPUT: touch.Type(event.text.text); break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            touch.Type("\b");
        else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            touch.Type("\n");
        break;
    default: break;
    }
}

Vector2 DesktopLoop::ToLogical(int mouseX, int mouseY) const {
    return _device.ToLogical(_window.ToPixels({mouseX, mouseY}));
}

}  // namespace throng
