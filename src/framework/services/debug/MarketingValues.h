#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace throng::Marketing {

/// Nothing when the text is not a value of that type. A number must be finite, and fit.
template <class T>
std::optional<T> ParseValue(std::string_view text);

template <>
std::optional<bool> ParseValue(std::string_view text);
template <>
std::optional<int> ParseValue(std::string_view text);
template <>
std::optional<float> ParseValue(std::string_view text);
template <>
std::optional<std::string> ParseValue(std::string_view text);

template <class T>
std::string ValueText(const T& value) {
    return fmt::to_string(value);
}

inline std::string ValueText(bool value) {
    return value ? "True" : "False";
}

}  // namespace throng::Marketing
