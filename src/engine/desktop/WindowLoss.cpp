#include "engine/desktop/WindowLoss.h"

#include "engine/base/Log.h"
#include "engine/desktop/QuitKeeper.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cerrno>

namespace throng {

namespace {

// The error handler is one for the whole process, and may be called on any thread that talks to the display.
std::atomic<XID> WatchedWindow{0};
std::atomic<bool> IsWatchedWindowLost{false};
/// The last resource found gone while no window was watched: one that had just opened, perhaps.
std::atomic<XID> GoneUnwatched{0};
XErrorHandler PreviousHandler = nullptr;

/// Xlib's own handler would end the program from inside the call that failed, without its save. Here the window is
/// lost instead, and the loop ends the game as for a close.
int OnDisplayError(Display* display, XErrorEvent* error) {
    // What still names a destroyed window, or draws on it, fails in these two ways, and says so no further.
    const bool isAboutGoneDrawable = error->error_code == BadWindow || error->error_code == BadDrawable;
    const XID watched = WatchedWindow.load();
    if (watched == 0 && isAboutGoneDrawable)
        GoneUnwatched = error->resourceid;
    if (watched == 0)
        return isAboutGoneDrawable || !PreviousHandler ? 0 : PreviousHandler(display, error);
    if (isAboutGoneDrawable && error->resourceid != watched)
        return 0;
    if (error->resourceid != watched && !IsWatchedWindowLost.exchange(true)) {
        char text[256];
        XGetErrorText(display, error->error_code, text, sizeof text);
        Log::Error("The display refused request {}.{} ({}); the game ends", error->request_code, error->minor_code,
                   text);
    }
    IsWatchedWindowLost = true;
    return 0;
}

/// Whether the display, asked on a connection of its own, has no such window any more.
bool IsGoneFromDisplay(const char* displayName, XID window) {
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return false;
    XWindowAttributes attributes;
    const bool isGone = XGetWindowAttributes(display, window, &attributes) == 0;
    XCloseDisplay(display);
    return isGone;
}

/// Xlib ends the program once this returns, and the display cannot be used again meanwhile.
int OnLostConnection(Display* display) {
    const int cause = errno;
    // Without the display's shared memory, the driver sends each picture from memory of its own. Into a window that
    // the display had destroyed as the frame was drawn, it sent one from memory that it had let go of on finding the
    // window gone; the connection breaks then ("Bad address"), with the display still there and the window closed.
    const XID watched = WatchedWindow.load();
    const bool isClosed = cause == EFAULT && watched != 0 && IsGoneFromDisplay(DisplayString(display), watched);
    QuitKeeper::EndForLostDisplay(DisplayString(display),
                                  isClosed ? QuitKeeper::DisplayLoss::WindowClosed : QuitKeeper::DisplayLoss::Lost);
}

}  // namespace

void WindowLoss::TakeDisplayErrors() {
    // Once, and kept: a lost window may still give errors while the program ends.
    static const XErrorHandler previous = XSetErrorHandler(&OnDisplayError);
    PreviousHandler = previous;
    XSetIOErrorHandler(&OnLostConnection);
}

WindowLoss::WindowLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    TakeDisplayErrors();
    _display = info.info.x11.display;
    IsWatchedWindowLost = GoneUnwatched.exchange(0) == info.info.x11.window;
    WatchedWindow = info.info.x11.window;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowLoss::~WindowLoss() {
    if (!IsLost())
        WatchedWindow = 0;
}

void WindowLoss::Notice(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == WatchedWindow.load())
        IsWatchedWindowLost = true;
}

bool WindowLoss::IsLost() const {
    return WatchedWindow.load() != 0 && IsWatchedWindowLost.load();
}

bool WindowLoss::IsLostByNow() {
    if (_display && !IsLost()) {
        // A window that is gone fails this, and the handler takes note.
        XWindowAttributes attributes;
        XGetWindowAttributes(static_cast<Display*>(_display), WatchedWindow.load(), &attributes);
    }
    return IsLost();
}

void WindowLoss::AwaitAnswers() {
    if (_display)
        XSync(static_cast<Display*>(_display), False);
}

}  // namespace throng
