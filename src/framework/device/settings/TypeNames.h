#pragma once

#include <string_view>

namespace throng {

/// The counts that a conditional element of the interface can depend on.
namespace ConditionUiTypes {
inline constexpr std::string_view None = "None";
inline constexpr std::string_view WinsCount = "WinsCount";
inline constexpr std::string_view BattlesCount = "BattlesCount";
}  // namespace ConditionUiTypes

/// The kinds of finish that every game has.
namespace FinishTypes {
inline constexpr std::string_view Default = "Default";
}  // namespace FinishTypes

}  // namespace throng
