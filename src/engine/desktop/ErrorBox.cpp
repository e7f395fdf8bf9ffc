#include "engine/desktop/ErrorBox.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace throng {

namespace {

constexpr unsigned LongestShownSeconds = 5 * 60;

bool WouldHaveDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"))
        return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

/// Leaves the program's pipes and terminal to it, so that whoever waits for its output is not kept waiting by the box,
/// and undoes what the program did with signals.
void LetGoOfTheProgram() {
    const int nothing = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(nothing, stream);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGALRM, SIGPIPE})
        std::signal(number, SIG_DFL);
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
    if (!WouldHaveDisplay())
        return;
    std::fflush(nullptr);
    // Without a process for the box, the message was still written to standard error.
    if (fork() != 0)
        return;
    LetGoOfTheProgram();
    alarm(LongestShownSeconds);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    _exit(EXIT_SUCCESS);
}

}  // namespace throng
