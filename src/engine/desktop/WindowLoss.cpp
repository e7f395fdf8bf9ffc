#include "engine/desktop/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace throng {

namespace {

// The error handler is one for the whole process, and may be called on any thread that talks to the display.
std::atomic<XID> WatchedWindow{0};
std::atomic<bool> IsWatchedWindowLost{false};
XErrorHandler PreviousHandler = nullptr;

int OnDisplayError(Display* display, XErrorEvent* error) {
    // Any other error goes where it went before; one about a window that is gone is no reason to end.
    if (error->error_code != BadWindow && error->error_code != BadDrawable)
        return PreviousHandler ? PreviousHandler(display, error) : 0;
    if (error->resourceid == WatchedWindow.load())
        IsWatchedWindowLost = true;
    return 0;
}

}  // namespace

WindowLoss::WindowLoss(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    WatchedWindow = info.info.x11.window;
    IsWatchedWindowLost = false;
    // Installed once, and kept: a lost window may still give errors while the program ends.
    static const XErrorHandler previous = XSetErrorHandler(&OnDisplayError);
    PreviousHandler = previous;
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

}  // namespace throng
