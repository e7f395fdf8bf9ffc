#include "framework/core/text/StringUtils.h"

#include "engine/base/Text.h"
#include "framework/core/collections/ListUtills.h"

#include <array>
#include <cmath>
#include <regex>

namespace throng {

namespace {

constexpr std::array ShortNotations{"", "K", "M", "B", "T", "Q", "E", "Z", "Y", "G"};

float RoundToHundredths(float value) {
    return static_cast<float>(RoundHalfToEven(value * 100.0) / 100);
}

}  // namespace

std::string StringUtils::ToSnakeCase(std::string_view text) {
    // An acronym, a word with its digits, a lone capital or a number.
    static const std::regex word(R"([A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b)|[A-Z]?[a-z]+[0-9]*|[A-Z]|[0-9]+)");
    std::string snake;
    for (std::cregex_iterator match(text.data(), text.data() + text.size(), word), end; match != end; ++match)
        snake += (match->position() > 0 ? "_" : "") + ToLower(match->str());
    return snake;
}

std::string StringUtils::StrikeThrough(std::string_view text) {
    std::u32string struck;
    for (const char32_t character : DecodeUtf8(text))
        struck += {character, U'\u0336'};
    return EncodeUtf8(struck);
}

std::string StringUtils::BigNumberToString(float target, float startValue) {
    if (!std::isfinite(target))
        return fmt::format("{}", target);
    auto value = static_cast<float>(RoundHalfToEven(target));
    if (value < startValue)
        return FormatNumber(value, "N0");

    int divisions = 0;
    do {
        value = RoundToHundredths(value / BigNumberStep);
        ++divisions;
    } while (value >= BigNumberStep);
    return FormatNumber(value, divisions == 1 ? "N1" : "N2") +
           ListUtills::GetElementSafeByIndex(ShortNotations, divisions);
}

std::string StringUtils::BigNumberToString(int target, float startValue) {
    return BigNumberToString(static_cast<float>(target), startValue);
}

}  // namespace throng
