#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

std::optional<std::string> TryFormatTextWith(std::string_view format, std::span<const std::string> arguments);

/// Fills "{0}", "{1}"... in a format that comes from data; "{{" and "}}" are braces. A placeholder for a number may
/// carry a pattern: "{0:F2}", "{0:N0}", "{0:D2}", "{0:00}", "{0:0.##}". Nothing if the format is malformed.
template <class... Args>
std::optional<std::string> TryFormatText(std::string_view format, const Args&... arguments) {
    const std::vector<std::string> texts{fmt::format("{}", arguments)...};
    return TryFormatTextWith(format, texts);
}

/// As TryFormatText, but a malformed format comes back as it is.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments) {
    return TryFormatText(format, arguments...).value_or(std::string(format));
}

/// Writes a number by one of the patterns that FormatText knows, with "." as the point and "," between groups.
std::string FormatNumber(double value, std::string_view pattern);

/// The whole text must be the number, and a real number must be finite.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
/// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Removes the first character from a text that is not empty. Invalid bytes become U+FFFD.
char32_t TakeUtf8Character(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// "; did you mean 'x'?" with the candidate nearest in spelling, for the end of an error; empty with no candidates.
std::string SuggestNearest(std::string_view name, std::span<const std::string> candidates);
/// The same, but empty unless the nearest is close enough to be what a slip of the finger made of it.
std::string SuggestIfNear(std::string_view name, std::span<const std::string> candidates);

/// FNV-1a, stable across runs and platforms.
constexpr std::uint64_t HashText(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char character : text)
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3;
    return hash;
}

}  // namespace throng
