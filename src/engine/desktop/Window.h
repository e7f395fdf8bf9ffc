#pragma once

#include "engine/base/Math.h"
#include "engine/desktop/WindowLoss.h"
#include "engine/render/SideContext.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_SysWMmsg;
struct SDL_Window;

namespace throng {

struct Bitmap;

struct WindowOptions {
    std::string Title;
    /// In the desktop's units, which on a dense display are larger than pixels.
    Vector2Int Size{540, 960};
    /// Shrinks the window, keeping its shape, when the display is too low for it.
    bool ShrinksToFit = false;
    /// Draws into memory, and needs no display.
    bool IsOffscreen = false;
};

/// The display destroyed the window before it was shown: the player closed the game as it opened, and nothing is lost.
class WindowClosedAtOpening : public std::runtime_error {
public:
    WindowClosedAtOpening() : std::runtime_error("the window was closed as it opened") {}
};

/// A resizable window whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    /// Throws std::runtime_error, in words for the player, when there is no display or no OpenGL, and
    /// WindowClosedAtOpening when the display destroys the window before it is shown.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(Bitmap picture);
    Vector2Int PixelSize() const;
    /// Turns a mouse position into pixels from the bottom left corner.
    Vector2 ToPixels(Vector2Int mousePosition) const;
    /// Of the display that shows the window, in hertz.
    int RefreshRate() const;
    /// Shows what has been drawn, after that many refreshes of the display if the driver can wait for them.
    void Present(int vSyncCount);
    /// Up to that many contexts for other threads, each with a hidden surface; the window's stays current here. They
    /// must go before the window.
    std::vector<std::unique_ptr<SideContext>> MakeSideContexts(int count);

    /// Takes note of one of the display's own events.
    void Notice(const SDL_SysWMmsg& message) { _loss.Notice(message); }
    /// Whether the display has destroyed the window from outside: the program must end as for a close.
    bool IsLost() const { return _loss.IsLost(); }

private:
    class MemoryWarmer;
    class MappingWatch;
    class HiddenContext;

    /// The warmer works beside the driver's start, and lives until the window is open.
    Window(const WindowOptions& options, const MemoryWarmer& warmer);
    /// Leaves a window that the display has destroyed, and SDL with it, to the end of the process.
    void Abandon();

    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        bool IsAbandoned = false;  ///< SDL would wait for ever for a window that is gone.
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    /// Before the context, whose making may already find the window gone.
    WindowLoss _loss;
    std::unique_ptr<void, void (*)(void*)> _context;
    int _vSyncCount = -1;
};

}  // namespace throng
