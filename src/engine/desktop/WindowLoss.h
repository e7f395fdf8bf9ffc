#pragma once

struct SDL_SysWMmsg;
struct SDL_Window;

namespace throng {

/// Notices that the display has destroyed a window from outside, as a desktop may do: by the window's destruction, or
/// by an X error that names it, which would otherwise end the program on the spot, before it could save. Such a
/// window cannot be shut down in the usual way either, for SDL would wait for ever for the display to unmap it. Only
/// windows on X11 are watched; one at a time.
class WindowLoss {
public:
    explicit WindowLoss(SDL_Window* window);
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;
    ~WindowLoss();

    /// Takes note of one of the display's own events.
    void Notice(const SDL_SysWMmsg& message);
    bool IsLost() const;
};

}  // namespace throng
