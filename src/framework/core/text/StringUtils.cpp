#include "framework/core/text/StringUtils.h"

#include "engine/base/Text.h"
#include "framework/core/collections/ListUtills.h"

#include <array>
#include <cmath>

namespace throng {

namespace {

constexpr std::array ShortNotations{"", "K", "M", "B", "T", "Q", "E", "Z", "Y", "G"};

float RoundToHundredths(float value) {
    return static_cast<float>(RoundHalfToEven(value * 100.0) / 100);
}

constexpr std::string_view Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view SmallLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view Digits = "0123456789";

/// The first position, from `start` on, that does not hold one of the characters.
std::size_t Skip(std::string_view text, std::string_view characters, std::size_t start = 0) {
    return std::min(text.find_first_not_of(characters, start), text.size());
}

/// The length of the acronym, the word with its digits, the lone capital or the number that the text starts with.
std::size_t WordLength(std::string_view text) {
    const std::size_t capitals = Skip(text, Capitals);
    const std::size_t letters = Skip(text, SmallLetters, capitals);
    if (letters > capitals)
        return capitals > 1 ? capitals - 1 : Skip(text, Digits, letters);
    if (capitals == 0)
        return Skip(text, Digits);
    const bool standsAlone = Skip(text, "0123456789_", capitals) == capitals;
    return standsAlone ? capitals : 1;
}

}  // namespace

std::string StringUtils::ToSnakeCase(std::string_view text) {
    std::string snake;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t length = WordLength(text.substr(position));
        if (length > 0)
            snake += (position > 0 ? "_" : "") + ToLower(text.substr(position, length));
        position += std::max<std::size_t>(length, 1);
    }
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
