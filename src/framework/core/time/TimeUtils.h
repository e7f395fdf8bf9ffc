#pragma once

#include "engine/base/DateTime.h"
#include "engine/data/Fields.h"
#include "framework/core/time/UpdateTypes.h"

#include <string>
#include <string_view>

namespace throng {

/// A duration as a designer writes it.
struct TimeInfo {
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    void Describe(Fields& fields);
    TimeSpan Time() const;
};

namespace TimeUtils {

inline constexpr std::string_view DefaultTimeTextFormat = "{0:00}:{1:00}:{2:00}";

/// The current step of that clock; 0 for None.
float DeltaTime(TimeUpdateType updateType);
/// Fills the format with hours, minutes and seconds; from one day on, with days, hours and minutes.
/// An empty format means the default one, and a negative duration reads as zero.
std::string TimeToString(TimeSpan duration, std::string_view textFormat = {});

}  // namespace TimeUtils

}  // namespace throng
