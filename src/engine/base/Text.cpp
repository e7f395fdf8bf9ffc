/*
 * Parses and writes numbers, fills format strings, cuts and converts text, and finds near
 * spellings. TryFormatTextWith walks a format once; a placeholder goes through ParseInteger for
 * its index and, if it has a pattern, through ParseReal and FormatNumber, which turns the pattern
 * into a NumberStyle and writes the digits by it. Malformed formats and numbers give an empty
 * optional, while an unknown pattern falls back to fmt's plain output.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <numeric>

namespace throng {

namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;

/// What a number pattern asks for.
struct NumberStyle {
    std::size_t WholeDigits = 1;
    std::size_t LeastDecimals = 0;
    std::size_t MostDecimals = 0;
    bool IsGrouped = false;
};

std::size_t CountOf(std::string_view text, char character) {
    return static_cast<std::size_t>(std::ranges::count(text, character));
}

std::optional<NumberStyle> ParseLetterPattern(char letter, std::string_view digits) {
    // A bare "D" asks for one digit, a bare "F" or "N" for two decimals. The number after the
    // letter may be 0 to 99, and "D0" still writes one digit.
    const std::optional<std::int64_t> count = digits.empty() ? (letter == 'D' ? 1 : 2) : ParseInteger(digits);
    if (!count || *count < 0 || *count > 99)
        return std::nullopt;
    const auto size = static_cast<std::size_t>(*count);
    if (letter == 'D')
        return NumberStyle{.WholeDigits = std::max<std::size_t>(size, 1)};
    return NumberStyle{.LeastDecimals = size, .MostDecimals = size, .IsGrouped = letter == 'N'};
}

std::optional<NumberStyle> ParsePattern(std::string_view pattern) {
    if (pattern.empty())
        return std::nullopt;
    if (pattern.find_first_of("FNDfnd") == 0)
        return ParseLetterPattern(ToUpper(pattern).front(), pattern.substr(1));
    if (pattern.find_first_not_of("0#,.") != std::string_view::npos)
        return std::nullopt;
    // In "#,##0.0#" the whole part is "#,##0", so one digit at least, grouped; the rest, ".0#",
    // gives one decimal at least and two at most.
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view decimals = pattern.substr(whole.size());
    return NumberStyle{.WholeDigits = CountOf(whole, '0'),
                       .LeastDecimals = CountOf(decimals, '0'),
                       .MostDecimals = CountOf(decimals, '0') + CountOf(decimals, '#'),
                       .IsGrouped = Contains(whole, ",")};
}

/// Halves round away from zero, as a reader expects, where fmt would round them to even.
std::string FixedDigits(double magnitude, std::size_t decimals) {
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    // With two decimals, 0.125 becomes 12.5, then 13, then 0.13. From 1e15 up a double has hardly
    // any room left for fractions, so the value goes to fmt unrounded.
    if (magnitude * scale < 1e15)
        magnitude = std::round(magnitude * scale) / scale;
    return fmt::format("{:.{}f}", magnitude, decimals);
}

std::string WriteNumber(double value, const NumberStyle& style) {
    const std::string digits = FixedDigits(std::abs(value), style.MostDecimals);
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : digits.substr(point + 1);
    while (decimals.size() > style.LeastDecimals && decimals.back() == '0')
        decimals.pop_back();

    // The lone zero goes so that "#.##" can write ".5"; a pattern with a whole digit, such as
    // "0.##", gets it back from the padding below.
    if (whole == "0" && !decimals.empty())
        whole.clear();
    if (whole.size() < style.WholeDigits)
        whole.insert(0, style.WholeDigits - whole.size(), '0');
    // Commas go in from the right, so the positions still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (std::size_t end = whole.size(); style.IsGrouped && end > 3; end -= 3)
        whole.insert(end - 3, ",");

    // The sign is judged on the rounded digits, so -0.004 with two decimals is "0.00" and not
    // "-0.00".
    const bool isNegative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (isNegative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::optional<std::string> FillPlaceholder(std::string_view placeholder, std::span<const std::string> arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::optional<std::int64_t> index = ParseInteger(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;
    const std::string& argument = arguments[static_cast<std::size_t>(*index)];
    // The arguments are already text, so a pattern applies only to one that reads as a finite
    // number: with "{0:F2}", "3" becomes "3.00" and "abc" stays as it is.
    const std::optional<double> number = colon == std::string_view::npos ? std::nullopt : ParseReal(argument);
    return number ? FormatNumber(*number, placeholder.substr(colon + 1)) : argument;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // from_chars takes a minus but no plus, so one plus is dropped here; "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Empty text, a value out of range and leftover characters, such as the "x" in "12x", all give
    // nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& character : result) {
        if (character >= fromA && character < fromA + 26)
            character = static_cast<char>(character - fromA + toA);
    }
    return result;
}

bool IsUnicodeScalar(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

int Utf8Length(char32_t code) {
    return 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char character : a) {
        // One row of the Levenshtein table is kept: row[i] is the distance from the letters of a
        // read so far to the first i letters of b. The previous row's entry at i - 1, needed for a
        // replacement, survives only in diagonal.
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (character != b[i - 1]);
            diagonal = row[i];
            row[i] = std::min({replaced, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

std::optional<std::string> TryFormatTextWith(std::string_view format, std::span<const std::string> arguments) {
    std::string result;
    while (!format.empty()) {
        const bool isEscapedBrace = format.starts_with("{{") || format.starts_with("}}");
        if (isEscapedBrace || (format.front() != '{' && format.front() != '}')) {
            result += format.front();
            format.remove_prefix(isEscapedBrace ? 2 : 1);
            continue;
        }
        const std::size_t close = format.find('}');
        if (close == 0 || close == std::string_view::npos)
            return std::nullopt;
        const std::optional<std::string> filled = FillPlaceholder(format.substr(1, close - 1), arguments);
        if (!filled)
            return std::nullopt;
        // The filled text is not scanned again, so braces inside an argument stay plain
        // characters.
        result += *filled;
        format.remove_prefix(close + 1);
    }
    return result;
}

std::string FormatNumber(double value, std::string_view pattern) {
    const std::optional<NumberStyle> style = ParsePattern(pattern);
    return style && std::isfinite(value) ? WriteNumber(value, *style) : fmt::format("{}", value);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// There is one piece more than there are separators, empty ones included, so empty text gives one
// empty piece. The pieces are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would be found at the start for ever, so it replaces nothing.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

char32_t TakeUtf8Character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two to four for longer
    // ones. A single one marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return ReplacementCharacter;
    char32_t code = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, and the next call starts with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return ReplacementCharacter;
        code = (code << 6) | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Refuses surrogates and overlong forms: the bytes c0 80 give code 0, which needs one byte and
    // not two.
    return IsUnicodeScalar(code) && Utf8Length(code) == length ? code : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty())
        result += TakeUtf8Character(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        const char32_t code = IsUnicodeScalar(character) ? character : ReplacementCharacter;
        const int length = Utf8Length(code);
        // Only the low byte survives the cast: for length 3, 0xff00 >> 3 is 0x1fe0, which leaves
        // 0xe0.
        const unsigned marker = length == 1 ? 0 : 0xff00u >> length;
        result += static_cast<char>(marker | (code >> (6 * (length - 1))));
        for (int rest = length - 2; rest >= 0; --rest)
            result += static_cast<char>(0x80 | ((code >> (6 * rest)) & 0x3f));
    }
    return result;
}

std::string SuggestNearest(std::string_view name, std::span<const std::string> candidates) {
    if (candidates.empty())
        return {};
    const std::string wanted = ToLower(name);
    // Both sides are in lower case, so a difference in case costs nothing; of equally near
    // candidates the first wins.
    const auto distance = [&](const std::string& candidate) { return EditDistance(wanted, ToLower(candidate)); };
    return fmt::format("; did you mean '{}'?", *std::ranges::min_element(candidates, {}, distance));
}

std::string SuggestIfNear(std::string_view name, std::span<const std::string> candidates) {
    const std::string wanted = ToLower(name);
    const auto distance = [&](const std::string& candidate) { return EditDistance(wanted, ToLower(candidate)); };
    const auto nearest = std::ranges::min_element(candidates, {}, distance);
    // A third of the letters: "Bos" for "Boss", "Gtae" for "Gate", but not "HelpButton" for "Button".
    if (nearest == candidates.end() || distance(*nearest) > std::max<std::size_t>(1, name.size() / 3))
        return {};
    return fmt::format("; did you mean '{}'?", *nearest);
}

}  // namespace throng
