/*
 * Parses the text of a menu row into the type its entry wants, and gives nothing for text that
 * does not fit.
 */
#include "framework/services/debug/MarketingValues.h"

#include "engine/base/Text.h"

#include <cmath>
#include <limits>
#include <utility>

namespace throng::Marketing {

template <>
std::optional<bool> ParseValue(std::string_view text) {
    // Case and outer spaces do not matter: " TRUE " is true, while "1" and "yes" are no bool.
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

template <>
std::optional<int> ParseValue(std::string_view text) {
    const std::optional<std::int64_t> number = ParseInteger(Trim(text));
    // Parsed as 64 bits first, so 3000000000 is refused by a 32-bit int instead of wrapping to a
    // negative number.
    if (!number || !std::in_range<int>(*number))
        return std::nullopt;
    return static_cast<int>(*number);
}

template <>
std::optional<float> ParseValue(std::string_view text) {
    const std::optional<double> number = ParseReal(Trim(text));
    // A double such as 1e39 is beyond the largest float, about 3.4e38, and is refused before the
    // cast.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

template <>
std::optional<std::string> ParseValue(std::string_view text) {
    // Kept as typed, outer spaces included; this one never fails.
    return std::string(text);
}

}  // namespace throng::Marketing
