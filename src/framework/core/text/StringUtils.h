#pragma once

#include <string>
#include <string_view>

namespace throng {

namespace StringUtils {

inline constexpr float BigNumberStep = 1000;

/// "ResultWinScreen" gives "result_win_screen". Anything but letters and digits is dropped.
std::string ToSnakeCase(std::string_view text);
/// Follows each character with a combining stroke.
std::string StrikeThrough(std::string_view text);

/// "999", "1.2K", "2.00M". A number below `startValue` is written in full: "5,000".
std::string BigNumberToString(float target, float startValue = BigNumberStep);
std::string BigNumberToString(int target, float startValue = BigNumberStep);

}  // namespace StringUtils

}  // namespace throng
