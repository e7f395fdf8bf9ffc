#pragma once

struct SDL_SysWMmsg;
struct SDL_Window;

namespace throng {

/// Notices that the display has taken a window away from outside, as a desktop may do: by destroying it, or by an X
/// error, which Xlib would answer by ending the program on the spot, before it could save. An error that names the
/// window is what a destroyed window leaves behind, and one about some other window or drawable that is gone is let
/// pass; any other means that the display has failed the program, and the window counts as lost then too. A lost
/// window cannot be shut down in the usual way either, for SDL would wait for ever for the display to unmap it. Only
/// windows on X11 are watched; one at a time. A connection to the display that is lost ends the game with QuitKeeper.
class WindowLoss {
public:
    /// Before a window opens, for the display may destroy it as soon as it exists.
    static void TakeDisplayErrors();

    explicit WindowLoss(SDL_Window* window);
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;
    ~WindowLoss();

    /// Takes note of one of the display's own events.
    void Notice(const SDL_SysWMmsg& message);
    /// As far as the events and errors so far tell.
    bool IsLost() const;
    /// Asks the display and waits for its answer, which also tells of a window destroyed since the events were read.
    bool IsLostByNow();
    /// Waits for the display to have answered all that was asked of it, so that what it refuses comes here.
    void AwaitAnswers();

private:
    void* _display = nullptr;
};

}  // namespace throng
