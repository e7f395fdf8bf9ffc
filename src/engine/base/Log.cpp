#include "engine/base/Log.h"

#include "engine/base/Text.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace throng {

namespace {

thread_local LogListener* newestListener = nullptr;

std::string WithoutColorTags(std::string_view message) {
    std::string text = ReplaceAll(message, "</color>", "");
    for (std::size_t open = text.find("<color="); open != std::string::npos; open = text.find("<color=", open)) {
        const std::size_t close = text.find('>', open);
        if (close == std::string::npos)
            break;
        text.erase(open, close - open + 1);
    }
    return text;
}

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Info: break;
    }
    return "";
}

/// A fault that comes back each frame would fill the terminal and the disk, and hide every other line. So a line that
/// was printed in the last second is held back, and the next one that is printed says how many were, as does the end
/// of the program. The line itself is the cause: the same words from the same place at the same level.
class Repeats {
public:
    static constexpr std::chrono::seconds Interval{1};

    /// Never destroyed, so that a line logged as the program ends is still weighed.
    static Repeats& Instance() {
        static Repeats* const instance = [] {
            std::atexit([] { Instance().PrintHeldBack(); });
            return new Repeats;
        }();
        return *instance;
    }

    void Print(std::string line) {
        const Clock::time_point now = Clock::now();
        std::scoped_lock lock(_mutex);
        const auto [entry, isNew] = _causes.try_emplace(line);
        Cause& cause = entry->second;
        if (!isNew && now - cause.LastPrinted < Interval) {
            ++cause.HeldBack;
            return;
        }
        if (cause.HeldBack > 0)
            line += fmt::format(" [{} more times in the last {:.1f} s]", cause.HeldBack, SecondsSince(cause, now));
        cause = {.LastPrinted = now};
        PrintLine(line);
        if (_causes.size() > MostRemembered)
            ForgetQuiet(now);
    }

    bool PrintHeldBack(std::optional<std::chrono::milliseconds> longestWait = std::nullopt) {
        std::unique_lock lock(_mutex, std::defer_lock);
        if (!longestWait)
            lock.lock();
        else if (!lock.try_lock_for(*longestWait))
            return false;
        const Clock::time_point now = Clock::now();
        for (auto& [line, cause] : _causes) {
            if (cause.HeldBack > 0)
                PrintLine(fmt::format("{} [{} more times in the last {:.1f} s, up to here]", line, cause.HeldBack,
                                      SecondsSince(cause, now)));
            cause.HeldBack = 0;
        }
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Cause {
        Clock::time_point LastPrinted;
        int HeldBack = 0;
    };

    /// Past this many causes, those that hold nothing back and would be printed again anyway are let go.
    static constexpr std::size_t MostRemembered = 256;

    static double SecondsSince(const Cause& cause, Clock::time_point now) {
        return std::chrono::duration<double>(now - cause.LastPrinted).count();
    }

    static void PrintLine(const std::string& line) {
        // Unlike fmt::print, this does not throw when standard error is closed.
        std::fputs((line + '\n').c_str(), stderr);
    }

    void ForgetQuiet(Clock::time_point now) {
        std::erase_if(_causes, [&](const auto& entry) {
            return entry.second.HeldBack == 0 && now - entry.second.LastPrinted >= Interval;
        });
    }

    std::timed_mutex _mutex;
    std::map<std::string, Cause> _causes;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (newestListener)
        newestListener->_handler(level, message);
    else
        Print(level, message);
}

void Log::Print(LogLevel level, std::string_view message) {
    Repeats::Instance().Print(fmt::format("{}{}", PrefixOf(level), WithoutColorTags(message)));
}

void Log::PrintHeldBack() {
    Repeats::Instance().PrintHeldBack();
}

bool Log::PrintHeldBackWithin(std::chrono::milliseconds longestWait) {
    return Repeats::Instance().PrintHeldBack(longestWait);
}

LogListener::LogListener(Handler handler) : _handler(std::move(handler)), _outer(std::exchange(newestListener, this)) {}

LogListener::~LogListener() {
    LogListener** link = &newestListener;
    while (*link != this)
        link = &(*link)->_outer;
    *link = _outer;
}

}  // namespace throng
