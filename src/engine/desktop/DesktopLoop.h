#pragma once

#include "engine/base/Tracked.h"
#include "engine/desktop/FrameClock.h"
#include "engine/desktop/QuitKeeper.h"
#include "engine/render/FrameRenderer.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace throng {

class DesktopDevice;
class Engine;
class Window;

/// Runs an engine in a window in real time. The left mouse button is a finger, and a window that is minimised or out
/// of focus is an app in the background: paused, with no frames.
class DesktopLoop : public Tracked {
public:
    DesktopLoop(Engine& engine, Window& window, DesktopDevice& device);

    /// Returns when the engine has quit, which closing the window, its loss, SIGINT, SIGTERM and SIGHUP make it do
    /// (QuitKeeper says what follows).
    void Run();

private:
    void RunFrame(float realSeconds);
    void Draw();
    void Present();
    void WaitInBackground();
    void Handle(const SDL_Event& event);
    /// Lets the engine go while SDL reads the display.
    bool NextEvent(SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleInput(const SDL_Event& event);
    Vector2 ToLogical(int mouseX, int mouseY) const;

    Engine& _engine;
    Window& _window;
    DesktopDevice& _device;
    FrameClock _clock;
    FrameRenderer _renderer;
    Vector2Int _drawnWindowSize;
    bool _isUncovered = false;
    QuitKeeper _keeper;  ///< Last, for it ends the loop's hold on the engine.
};

}  // namespace throng
