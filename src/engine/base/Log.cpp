#include "engine/base/Log.h"

#include "engine/base/Text.h"

#include <cstdio>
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

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (newestListener)
        newestListener->_handler(level, message);
    else
        Print(level, message);
}

void Log::Print(LogLevel level, std::string_view message) {
    // Unlike fmt::print, this does not throw when standard error is closed.
    std::fputs(fmt::format("{}{}\n", PrefixOf(level), WithoutColorTags(message)).c_str(), stderr);
}

LogListener::LogListener(Handler handler) : _handler(std::move(handler)), _outer(std::exchange(newestListener, this)) {}

LogListener::~LogListener() {
    LogListener** link = &newestListener;
    while (*link != this)
        link = &(*link)->_outer;
    *link = _outer;
}

}  // namespace throng
