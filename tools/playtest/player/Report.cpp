/*
 * Renders attempts in two forms that share no state: an aligned console line from Summarize, and
 * indented JSON from ReportJson with the error count and state hash beside the levels.
 */
#include "playtest/player/Report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace throng {

namespace {

// Widens before rounding so that the JSON shows a short decimal: 2.3f is about 2.29999995 as a
// double, times 100 it rounds to 230, and it comes out as 2.3.
double ToHundredths(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

std::string Summarize(const Attempt& attempt) {
    return fmt::format(
        "{:<14} {:<6} {:<4}  peak {:>3}, {:>3} left at {:>3.0f} m  x{:.1f} {:>5.0f} coins  {:.1f} s + {:.1f} s  "
        "finger {:.2f} w/s",
        attempt.Name, attempt.Finish, attempt.IsWin ? "win" : "lose", attempt.PeakCrowd, attempt.Finishers,
        attempt.Distance, attempt.Multiplier, attempt.Coins, attempt.Seconds, attempt.FinishSeconds,
        attempt.PeakFingerSpeed);
}

std::string ReportJson(std::span<const Attempt> attempts, int errorCount, const std::string& stateHash) {
    using Json = nlohmann::ordered_json;
    // Made an array up front, so that with no attempts the report holds [] and not null.
    Json levels = Json::array();
    for (const Attempt& attempt : attempts) {
        levels.push_back({
            {"name", attempt.Name},
            {"finish", attempt.Finish},
            {"result", attempt.IsWin ? "win" : "lose"},
            {"peak_crowd", attempt.PeakCrowd},
            {"multiplier", ToHundredths(attempt.Multiplier)},
            {"coins", std::llround(attempt.Coins)},
            {"seconds", ToHundredths(attempt.Seconds)},
            {"peak_finger_speed", ToHundredths(attempt.PeakFingerSpeed)},
        });
    }
    return Json{{"levels", levels}, {"errors", errorCount}, {"state_hash", stateHash}}.dump(2) + "\n";
}

}  // namespace throng
