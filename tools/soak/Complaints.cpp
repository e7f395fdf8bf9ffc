/*
 * Sorts logged messages into errors and warnings as they arrive, so that a check can later search
 * them or throw for them. Info messages are dropped.
 */
#include "soak/Complaints.h"

#include "engine/base/Text.h"
#include "soak/Trial.h"

namespace throng {

Complaints::Complaints() : _listener([this](LogLevel level, std::string_view message) { Keep(level, message); }) {}

void Complaints::Keep(LogLevel level, std::string_view message) {
    if (level != LogLevel::Info)
        (level == LogLevel::Error ? _errors : _warnings).emplace_back(message);
}

bool Complaints::Mention(std::string_view text) const {
    const auto mentions = [&](const std::string& message) { return Contains(message, text); };
    return std::ranges::any_of(_warnings, mentions) || std::ranges::any_of(_errors, mentions);
}

void Complaints::ExpectNoErrors(std::initializer_list<std::string_view> excused) const {
    // An error needs to hold just one of the texts. With no texts given, the first error throws;
    // warnings never do.
    for (const std::string& error : _errors) {
        const bool isExcused =
            std::ranges::any_of(excused, [&](std::string_view text) { return Contains(error, text); });
        Expect(isExcused, "the game logged: {}", error);
    }
}

}  // namespace throng
