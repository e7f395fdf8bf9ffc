/*
 * Drives the engine frame by frame: waits for the frame's time, handles SDL's events, runs the
 * engine and presents the picture. The engine calls back into Draw during its own frame, and
 * Present follows once that frame is over. While paused, the loop sleeps on events instead and
 * draws only if the window was resized or uncovered. Calls that may block on the display are
 * wrapped in a DisplayWait, which lets the keeper take the engine and quit it meanwhile.
 */
#include "engine/desktop/DesktopLoop.h"

#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/Window.h"
#include "engine/scene/Engine.h"

#include <SDL.h>

#include <algorithm>

namespace throng {

namespace {

constexpr int MouseFinger = 0;
/// Beside the game in a window that it does not fill.
constexpr Color Surround{0.06f, 0.09f, 0.18f};

}  // namespace

// Construct the loop on the thread that will call Run: _keeper locks mutexes here that each
// DisplayWait unlocks there. The engine, window and device are held by reference and must outlive
// the loop.
DesktopLoop::DesktopLoop(Engine& engine, Window& window, DesktopDevice& device)
    : _engine(engine),
      _window(window),
      _device(device),
      _renderer(DrawingAim::Speed, window.MakeSideContexts(FrameRenderer::UsefulSideContexts())),
      _keeper(engine) {
    _engine.On(FramePhase::Draw) += Bind(this, &DesktopLoop::Draw);
}

void DesktopLoop::Run() {
    while (!_engine.HasQuit()) {
        if (_engine.IsPaused())
            WaitInBackground();
        const float seconds = _clock.WaitForFrame(FrameClock::RateFor(_device.Pacing(), _window.RefreshRate()));
        // An event may quit the engine, and those queued behind it are then left unhandled.
        for (SDL_Event event; !_engine.HasQuit() && NextEvent(event);)
            Handle(event);
        // A window that the display has taken away is closed, as far as the player can tell.
        if (QuitKeeper::IsAsked() || _window.IsLost())
            _engine.Quit();
        else if (!_engine.IsPaused())
            RunFrame(seconds);
    }
}

bool DesktopLoop::NextEvent(SDL_Event& event) {
    const QuitKeeper::DisplayWait wait(_keeper);
    return SDL_PollEvent(&event) != 0;
}

void DesktopLoop::RunFrame(float realSeconds) {
    // The size is read once and kept, so that the layout, the drawing and Present agree even if
    // the window changes during the frame. WaitInBackground compares against it too.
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
    // Both values are read before the wait below, while the loop still has the engine to itself.
    const Vector2Int origin = _device.Screen().PixelOrigin;
    const int vSyncCount = std::max(_device.Pacing().VSyncCount, 0);
    // Showing the picture asks the display about the window, and a display that has stopped answering holds it here.
    const QuitKeeper::DisplayWait wait(_keeper);
    _renderer.Present(_drawnWindowSize, origin, Surround);
    _window.Present(vSyncCount);
}

void DesktopLoop::WaitInBackground() {
    // A new size needs a new layout, which a frame in which no time passes gives.
    if (_window.PixelSize() != _drawnWindowSize)
        RunFrame(0);
    else if (_isUncovered)
        Present();
    // A signal that another thread takes does not end the wait, so it has a limit.
    constexpr int longestWaitMilliseconds = 200;
    {
        // The block ends the wait before the clock is touched, so the loop has the engine back by
        // then.
        const QuitKeeper::DisplayWait wait(_keeper);
        // With a null event SDL leaves what arrived in the queue, for Run to poll.
        SDL_WaitEventTimeout(nullptr, longestWaitMilliseconds);
    }
    // Otherwise the next frame would count the time spent in the background as its own.
    _clock.Restart();
}

void DesktopLoop::Handle(const SDL_Event& event) {
    // Quit and window events are handled even while paused, since gaining focus is what ends the
    // pause; input is dropped then.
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
        // The release of a held button would be dropped during the pause, and the finger would
        // stay down.
        _device.Touch().CancelAll();
        _engine.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetPaused(false); break;
    // This can end a pause but never start one: a window restored without keyboard focus stays as
    // it was.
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
        // SDL sends no text event for these keys, so they are typed as control characters.
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            touch.Type("\b");
        else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
            touch.Type("\n");
        break;
    default: break;
    }
}

Vector2 DesktopLoop::ToLogical(int mouseX, int mouseY) const {
    // Events come before RunFrame fits the screen anew, so this uses the last frame's screen, the
    // one the player was looking at.
    return _device.ToLogical(_window.ToPixels({mouseX, mouseY}));
}

}  // namespace throng
