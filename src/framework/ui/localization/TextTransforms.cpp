/*
 * Decodes backslash escapes and changes case in UTF-8 text, one code point at a time. TryUnescape
 * hands what follows a backslash to TakeEscape, which passes number, surrogate and control forms
 * to smaller helpers. The helpers share a view of the remaining text and shorten it by what they
 * read; an empty result from one of them makes TryUnescape give up on the whole text.
 */
#include "framework/ui/localization/TextTransforms.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <locale>
#include <stdexcept>

namespace throng {

namespace Localization {

namespace {

std::optional<char32_t> TakeNumber(std::string_view& text, std::size_t digits, int base) {
    if (text.size() < digits)
        return std::nullopt;
    unsigned value = 0;
    // from_chars stops at the first character that is no digit in the base, so "12G4" in base 16
    // ends early and is refused.
    if (std::from_chars(text.data(), text.data() + digits, value, base).ptr != text.data() + digits)
        return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

/// Four digits, or a surrogate pair written as two escapes.
std::optional<char32_t> TakeUtf16(std::string_view& text) {
    const std::optional<char32_t> high = TakeNumber(text, 4, 16);
    if (!high || *high < 0xD800 || *high > 0xDFFF)
        return high;
    if (*high > 0xDBFF || !text.starts_with("\\u"))
        return std::nullopt;
    text.remove_prefix(2);
    const std::optional<char32_t> low = TakeNumber(text, 4, 16);
    if (!low || *low < 0xDC00 || *low > 0xDFFF)
        return std::nullopt;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00);
}

std::optional<char32_t> TakeControlLetter(std::string_view& text) {
    const char32_t letter = text.empty() ? 0 : TakeUtf8Character(text);
    const bool isValid = (letter >= '@' && letter <= '_') || (letter >= 'a' && letter <= 'z');
    // Keeping the low five bits makes case irrelevant: 'A' (0x41) and 'a' (0x61) both give 1.
    return isValid ? std::optional<char32_t>(letter & 0x1F) : std::nullopt;
}

/// `text` starts after the backslash.
std::optional<char32_t> TakeEscape(std::string_view& text) {
    // Letters and Meanings are matched by position, so a new letter needs its meaning at the same
    // index.
    constexpr std::string_view Letters = "abefnrtv";
    constexpr std::string_view Meanings = "\a\b\x1B\f\n\r\t\v";
    if (text.empty())
        return std::nullopt;
    // Takes one to three octal digits: "101" gives 65, and "18" takes the 1 and leaves the 8. A
    // count of zero means that this is no octal form.
    if (const std::size_t digits = std::min({text.find_first_not_of("01234567"), text.size(), std::size_t{3}}))
        return TakeNumber(text, digits, 8);

    const char first = text.front();
    const char32_t character = TakeUtf8Character(text);
    if (const std::size_t index = Letters.find(first); index != std::string_view::npos)
        return Meanings[index];
    if (first == 'x')
        return TakeNumber(text, 2, 16);
    if (first == 'u')
        return TakeUtf16(text);
    if (first == 'c')
        return TakeControlLetter(text);
    // Punctuation stands for itself, while an unknown letter, an 8 or 9, or an underscore is
    // malformed.
    const bool isWordCharacter = std::isalnum(static_cast<unsigned char>(first)) || first == '_';
    return isWordCharacter ? std::nullopt : std::optional(character);
}

std::locale UnicodeLocale() {
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        // The classic locale needs no system support, so ASCII letters still change case where
        // C.UTF-8 is lacking.
        return std::locale::classic();
    }
}

}  // namespace

std::optional<std::string> TryUnescape(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        const char32_t next = TakeUtf8Character(text);
        const std::optional<char32_t> character = next == '\\' ? TakeEscape(text) : next;
        if (!character)
            return std::nullopt;
        result += *character;
    }
    return EncodeUtf8(result);
}

std::string ChangeCase(std::string_view text, CaseType caseType) {
    if (caseType == CaseType::Original)
        return std::string(text);
    static const std::locale locale = UnicodeLocale();
    std::u32string characters = DecodeUtf8(text);
    // Characters are mapped one to one, so their number stays the same: "ß" cannot become "SS".
    for (char32_t& character : characters) {
        const auto wide = static_cast<wchar_t>(character);
        character = static_cast<char32_t>(caseType == CaseType::Upper ? std::toupper(wide, locale)
                                                                      : std::tolower(wide, locale));
    }
    return EncodeUtf8(characters);
}

}  // namespace Localization

}  // namespace throng
