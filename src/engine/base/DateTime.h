#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace throng {

using TimeSpan = std::chrono::milliseconds;
/// A reading of a calendar and wall clock, with no time zone. The default, 1970-01-01, serves as "never".
using DateTime = std::chrono::local_time<TimeSpan>;

DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
std::chrono::year_month_day DateOf(DateTime time);
DateTime StartOfDay(DateTime time);
double ToSeconds(TimeSpan span);
/// Saturates far beyond any real date, so that the result can be added to one.
TimeSpan FromSeconds(double seconds);

/// "2031-05-17T09:30:00.000".
std::string FormatDateTime(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace throng
