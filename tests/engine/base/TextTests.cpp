/*
 * Checks the conversions between text and numbers, Unicode, enum names and dates, and which
 * listener receives a log line. Most tests pair exact results with a list of malformed inputs that
 * have to be refused, and name the input in the failure message.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

// A negative value, gaps and a value as large as 1048576 are here so that finding the names cannot
// rely on small, consecutive numbers.
enum class Surface { Unknown = -1, Grass, Ice = 5, Lava = 1 << 20 };

TEST(Text, FillsPlaceholdersAndReportsMalformedFormats) {
    // Doubled braces stand for one, so the middle part is a brace, 07 and a brace. The number
    // pattern F2 has no effect on text.
    EXPECT_EQ(FormatText("{1} {{{0:00}}} {1:F2}", 7, "x"), "x {07} x");
    // Only one argument is given, so {1} is out of range.
    for (const char* format : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0"})
        EXPECT_FALSE(TryFormatText(format, 7)) << format;
}

TEST(Text, WritesNumbersByPattern) {
    // Halves round away from zero, as 0.125 to 0.13, and a result that rounds to zero loses its
    // minus sign. With F9999 the pattern is not followed, and the number comes out plainly.
    const std::tuple<double, const char*, const char*> cases[] = {{1234567.5, "N0", "1,234,568"},
                                                                  {-123456, "N0", "-123,456"},
                                                                  {0.125, "F2", "0.13"},
                                                                  {-0.001, "F1", "0.0"},
                                                                  {-5, "D3", "-005"},
                                                                  {2.5, "0.##", "2.5"},
                                                                  {1.999, "0.##", "2"},
                                                                  {0, "#.##", "0"},
                                                                  {1234.5, "#,##0.00", "1,234.50"},
                                                                  {1.5, "F9999", "1.5"},
                                                                  {1.5, "", "1.5"}};
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), expected) << pattern;
}

TEST(Text, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInteger("+12"), 12);
    EXPECT_EQ(ParseReal("-.5e1"), -5);
    // Twenty digits are more than 64 bits can hold, and the number is refused rather than clamped.
    EXPECT_FALSE(ParseInteger("99999999999999999999"));
    for (const char* text : {"", "1x", " 1", "+-1", "nan", "inf", "1e999"})
        EXPECT_FALSE(ParseReal(text)) << text;
}

TEST(Text, DecodesUtf8AndReplacesWhatIsInvalid) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    // In turn: a stray continuation byte, an overlong form, a surrogate, a sequence cut short, and
    // a byte that UTF-8 never uses. Each gives one replacement, and the z after it must survive.
    for (const char* broken : {"\x80z", "\xc0\xafz", "\xed\xa0\x80z", "\xe2\x82z", "\xffz"})
        EXPECT_EQ(DecodeUtf8(broken), U"\uFFFDz");
}

TEST(Text, SuggestsTheNearestSpelling) {
    const std::vector<std::string> names{"count", "pairGate", "isMultiply"};
    EXPECT_EQ(SuggestNearest("PairGat", names), "; did you mean 'pairGate'?");
}

TEST(Names, OfTypesAndEnumeratorsComeWithoutNamespaces) {
    EXPECT_EQ(TypeName<Surface>(), "Surface");
    EXPECT_EQ(TypeName<std::optional<LogLevel>>(), "optional<LogLevel>");
    EXPECT_EQ(EnumEntries<Surface>().size(), 4u);
    EXPECT_EQ(EnumName(Surface::Unknown), "Unknown");
    EXPECT_EQ(EnumName(Surface::Lava), "Lava");
    // A value without an enumerator is written as its number.
    EXPECT_EQ(EnumName(Surface{2}), "2");
}

TEST(DateTime, SurvivesTextAndRefusesDatesThatDoNotExist) {
    // The 7 is too small to leave the day, yet the text has to keep it for the two to be equal.
    const DateTime leapDay = MakeDateTime(2032, 2, 29, 23, 59, 58) + TimeSpan(7);
    EXPECT_EQ(ParseDateTime(FormatDateTime(leapDay)), leapDay);
    EXPECT_EQ(ParseDateTime("2032-02-29"), StartOfDay(leapDay));
    // Far more seconds than a date can hold must still end in one that can be written and read.
    EXPECT_TRUE(ParseDateTime(FormatDateTime(leapDay + FromSeconds(1e300))));
    for (const char* text : {"", "2031-02-29", "2031-13-01", "2031-00-00", "2031-01-01T24:00:00", "2031-1-1"})
        EXPECT_FALSE(ParseDateTime(text)) << text;
}

TEST(Log, GoesToTheNewestListenerThatStillLives) {
    std::string heard;
    const auto listen = [&](const char* name) {
        return std::make_unique<LogListener>([&, name](LogLevel, std::string_view) { heard += name; });
    };
    const auto first = listen("first ");
    auto second = listen("second ");
    auto third = listen("third ");
    // Taking one out of the middle must not disturb the order of the others: the third hears a,
    // and once it is gone the first hears b.
    second.reset();
    Log::Info("a");
    third.reset();
    Log::Info("b");
    EXPECT_EQ(heard, "third first ");
}

}  // namespace

}  // namespace throng
