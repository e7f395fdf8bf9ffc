#pragma once

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <string_view>

namespace throng {

enum class LogLevel { Info, Warning, Error };

namespace Log {

/// Goes to the newest LogListener, or to standard error, without its colour tags, when there is none.
void Write(LogLevel level, std::string_view message);
/// What Write does with no listener. A line that was printed less than a second ago is held back, and counted in the
/// next one that is printed.
void Print(LogLevel level, std::string_view message);
/// Prints each line that was held back since it was last printed, with how many times it came. The program's end does
/// this too.
void PrintHeldBack();
/// As PrintHeldBack, for an end that cannot wait: gives up, and says false, when another thread has held the log for
/// this long, one stuck writing to a pipe that nobody reads, say.
bool PrintHeldBackWithin(std::chrono::milliseconds longestWait);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(arguments)...));
}

}  // namespace Log

/// Takes over the log for as long as it lives. Listeners nest.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend void Log::Write(LogLevel, std::string_view);

    Handler _handler;
    LogListener* _outer;
};

}  // namespace throng
