/*
 * Builds, splits, formats and parses calendar times with millisecond precision and no time zone.
 * Parsing leans on the other functions: it completes the text, builds a time from its fields, and
 * accepts it only if formatting gives the same text again.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Math.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>

namespace throng {

namespace chrono = std::chrono;

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    // Fields are added up, not checked: 30 February 2031 becomes 2 March, and hour 25 is 1 o'clock
    // on the next day.
    return chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second);
}

chrono::year_month_day DateOf(DateTime time) {
    return chrono::year_month_day(chrono::floor<chrono::days>(time));
}

DateTime StartOfDay(DateTime time) {
    // Flooring goes towards the past even before 1970, where cutting off the fraction would give
    // the following day.
    return chrono::floor<chrono::days>(time);
}

double ToSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

TimeSpan FromSeconds(double seconds) {
    constexpr double longest = 1e11;  // About 3000 years, so the sum still has a four-digit year.
    // NaN passes through a clamp and has no integer to round to, so it counts as 0. The limit
    // gives 1e14 milliseconds, which fits 64 bits with ample room.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(Clamp(seconds, -longest, longest) * 1000));
}

std::string FormatDateTime(DateTime time) {
    const chrono::year_month_day date = DateOf(time);
    const chrono::hh_mm_ss clock(time - StartOfDay(time));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    constexpr std::string_view shape = "0000-00-00T00:00:00.000";
    const auto fits = [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    };
    // The time of day, or its milliseconds, may be left out.
    const bool endsAfterAField = text.size() == shape.find('T') || text.size() == shape.find('.');
    // "2031-05-17" gets "T00:00:00.000" added, and "2031-05-17T09:30:00" gets ".000".
    const std::string whole = std::string(text).append(endsAfterAField ? shape.substr(text.size()) : "");
    // This also compares the lengths, and it leaves only digits for stoi to read below.
    if (!std::ranges::equal(whole, shape, fits))
        return std::nullopt;

    const auto field = [&](std::size_t start, std::size_t length = 2) {
        return std::stoi(whole.substr(start, length));
    };
    const DateTime time =
        MakeDateTime(field(0, 4), field(5), field(8), field(11), field(14), field(17)) + TimeSpan(field(20, 3));
    // A field that is out of range spills into the next, and then reads back differently.
    return FormatDateTime(time) == whole ? std::optional(time) : std::nullopt;
}

}  // namespace throng
