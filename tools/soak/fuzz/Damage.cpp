/*
 * Spoils one stretch of a file's bytes in memory. Damage first has ChooseSpan pick the stretch,
 * then has Replacement write new text for it, since noise has to be as long as what it covers. The
 * two finders know no grammar: they scan for the characters that come before a number or a value,
 * so one scan serves several formats. The choices are drawn from the trial, which also gets a
 * count and a note of the change.
 */
#include "soak/fuzz/Damage.h"

#include "engine/base/Text.h"
#include "soak/Trial.h"

namespace throng {

namespace {

// Indexed by DamageKind, so the order must follow the enum's.
constexpr std::string_view KindNames[] = {"cut short", "garbled", "deeply nested", "wrong type", "wild number"};
constexpr std::string_view WildNumbers[] = {
    "0",          "-1",          "-1000", "1000",  "1000000", "999999999",           "2147483647",
    "2147483648", "-2147483648", "0.0",   "-1.0",  "1e-30",   "9223372036854775807", "1e9",
    "-1e9",       "3e38",        "-3e38", "1e300",
};
constexpr std::string_view OtherValues[] = {
    "null",
    "true",
    "7",
    "-0.5",
    "[]",
    "{}",
    "[null]",
    "[[1], {}]",
    R"("")",
    R"("text")",
    R"(["text", "text"])",
    R"({"type": 99})",
    R"("9999-12-31T23:59:59.999")",
    R"("0001-01-01T00:00:00.000")",
    R"("../../x")",
    R"("{9}")",
};
/// JSON has no such values, so they spoil a whole save file.
constexpr std::string_view NonNumbers[] = {"NaN", ".nan", "-.inf", "1e999"};
constexpr float NonNumberChance = 0.04f;
constexpr int NestingDepths[] = {20, 99, 101, 5000, 200'000};
constexpr int MostGarbledBytes = 4;
constexpr std::size_t LongestQuote = 50;

// Start must not lie past the end of the text, or std::string::replace throws. Length may reach
// past it, as replace and substr cut it to what is there.
struct Span {
    std::size_t Start = 0;
    std::size_t Length = 0;
};

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// A number is known by the character before it, so the scan starts at 1 and passes over one at the
// very start. In "x": -12.5, the span is the five characters -12.5; the 1 opens no second span, as
// a minus precedes it. An exponent is left out: of 1e9 only the 1 is taken.
std::vector<Span> FindNumbers(std::string_view text) {
    std::vector<Span> numbers;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool startsValue = Contains(" :,[(\"", text.substr(i - 1, 1));
        if (startsValue && (IsDigit(text[i]) || (text[i] == '-' && i + 1 < text.size() && IsDigit(text[i + 1]))))
            numbers.push_back({i, std::min(text.find_first_not_of("0123456789.", i + 1), text.size()) - i});
    }
    return numbers;
}

/// A value runs to the first comma, closing bracket or line's end that is not inside it.
Span ValueAt(std::string_view text, std::size_t start) {
    std::size_t end = start;
    bool isQuoted = false;
    for (int depth = 0; end < text.size(); ++end) {
        const char character = text[end];
        isQuoted ^= character == '"';
        if (isQuoted)
            continue;
        // From the start of [1, 2], "b" the first comma is at depth 1 and is passed; the one after
        // the bracket is at depth 0 and ends the value. A depth below 0 means that the bracket
        // closes what holds the value.
        depth += (character == '[' || character == '{') - (character == ']' || character == '}');
        if (depth < 0 || (depth == 0 && (character == ',' || character == '\n')))
            break;
    }
    return {start, end - start};
}

std::vector<Span> FindValues(std::string_view text) {
    std::vector<Span> values;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        // An opening bracket leads to the first element only. In an empty list that span has no
        // length, so the replacement is inserted.
        if (text[i] == ':' && text[i + 1] == ' ')
            values.push_back(ValueAt(text, i + 2));
        else if (text[i] == '[' || (text[i] == ':' && text[i - 1] == '"'))
            values.push_back(ValueAt(text, i + 1));
    }
    return values;
}

Span ChooseSpan(Trial& trial, DamageKind kind, std::string_view bytes) {
    const std::size_t anywhere = trial.Dice().Range(0, static_cast<int>(bytes.size()));
    if (kind == DamageKind::CutShort)
        return {anywhere, bytes.size() - anywhere};
    if (kind == DamageKind::Garbled) {
        // A binary file's structure is at its head.
        const std::size_t start = trial.Chance(0.5f) ? anywhere : anywhere % 64;
        return {start, static_cast<std::size_t>(trial.Dice().Range(1, MostGarbledBytes + 1))};
    }
    std::vector<Span> spans = FindNumbers(bytes);
    if (kind != DamageKind::WildNumber || spans.empty())
        spans = FindValues(bytes);
    return spans.empty() ? Span{0, bytes.size()} : trial.Pick(spans);
}

std::string Noise(Trial& trial, std::size_t length) {
    std::string noise(length, ' ');
    for (char& byte : noise)
        byte = static_cast<char>(trial.Chance(0.5f) ? trial.Dice().Range(' ', '~') : trial.Dice().Range(0, 256));
    return noise;
}

// As many brackets close as open, so only the depth is unusual: depth 2 gives [[1]]. The deepest
// object form is 200,000 times 13 + 1 characters, plus the 1: 2,800,001 bytes.
std::string Nest(Trial& trial) {
    const bool isList = trial.Chance(0.5f);
    const int depth = trial.Pick(NestingDepths);
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += isList ? "[" : R"({"children": )";
    return text + "1" + std::string(depth, isList ? ']' : '}');
}

std::string Replacement(Trial& trial, DamageKind kind, Span span) {
    switch (kind) {
    case DamageKind::Garbled: return Noise(trial, span.Length);
    case DamageKind::DeeplyNested: return Nest(trial);
    case DamageKind::WrongType: return std::string(trial.Pick(OtherValues));
    case DamageKind::WildNumber:
        return std::string(trial.Chance(NonNumberChance) ? trial.Pick(NonNumbers) : trial.Pick(WildNumbers));
    // The empty text returned below, put in place of the tail, is what cuts the file.
    case DamageKind::CutShort: break;
    }
    return {};
}

std::string Printable(std::string_view bytes) {
    std::string text(bytes.substr(0, LongestQuote));
    std::ranges::replace_if(text, [](char byte) { return byte < ' ' || byte > '~'; }, '~');
    return text;
}

}  // namespace

void Damage(Trial& trial, DamageKind kind, std::string_view fileName, std::string& bytes) {
    const Span span = ChooseSpan(trial, kind, bytes);
    const std::string replacement = Replacement(trial, kind, span);
    const std::string_view before = std::string_view(bytes).substr(0, span.Start);
    const std::string_view kindName = KindNames[static_cast<int>(kind)];
    trial.Count(fmt::format("damages: {}", kindName));
    // The note must come before the replacement, because `before` is a view into `bytes`.
    trial.Note(fmt::format("{}:{}: {}: {}<<{}>> became <<{}>>", fileName, std::ranges::count(before, '\n') + 1,
                           kindName, Printable(before.substr(before.size() - std::min(before.size(), LongestQuote))),
                           Printable(bytes.substr(span.Start, span.Length)), Printable(replacement)));
    bytes.replace(span.Start, span.Length, replacement);
}

}  // namespace throng
