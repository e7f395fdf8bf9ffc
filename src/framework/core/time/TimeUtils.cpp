/*
 * Adds up a designer's time fields, picks the engine step for a clock, and prints a duration as
 * three numbers.
 */
#include "framework/core/time/TimeUtils.h"

#include "engine/base/Text.h"
#include "engine/scene/Time.h"

namespace throng {

void TimeInfo::Describe(Fields& fields) {
    fields("day", Day);
    fields("hour", Hour);
    fields("minute", Minute);
    fields("second", Second);
}

// The fields are summed without range checks, so 90 minutes equals 1 hour and 30 minutes.
TimeSpan TimeInfo::Time() const {
    using namespace std::chrono;
    return days(Day) + hours(Hour) + minutes(Minute) + seconds(Second);
}

float TimeUtils::DeltaTime(TimeUpdateType updateType) {
    switch (updateType) {
    case TimeUpdateType::Default: return Time::Delta();
    case TimeUpdateType::Fixed: return Time::FixedDelta();
    case TimeUpdateType::Unscaled: return Time::UnscaledDelta();
    default: return 0;
    }
}

std::string TimeUtils::TimeToString(TimeSpan duration, std::string_view textFormat) {
    const std::string_view format = textFormat.empty() ? DefaultTimeTextFormat : textFormat;
    // Flooring a negative duration would turn -1 s into day -1 with 23:59:59 left over.
    duration = std::max(duration, TimeSpan::zero());
    // Whole days: the hours that are left stand beside them, so a rounded count would read 1 day 13 h as 02:13:00.
    const auto days = std::chrono::floor<std::chrono::days>(duration);
    const std::chrono::hh_mm_ss rest(duration - days);
    // The format gets three numbers either way: 1 day 02:03:04 reads 01:02:03 and loses its
    // seconds, while 02:03:04 alone keeps them.
    if (days.count() > 0)
        return FormatText(format, days.count(), rest.hours().count(), rest.minutes().count());
    return FormatText(format, rest.hours().count(), rest.minutes().count(), rest.seconds().count());
}

}  // namespace throng
