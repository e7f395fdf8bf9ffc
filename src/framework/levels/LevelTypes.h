#pragma once

namespace throng {

/// The types of levels and of level entries.
namespace LevelTypes {
inline constexpr auto Normal = "Normal";
inline constexpr auto Bonus = "Bonus";
inline constexpr auto Boss = "Boss";
inline constexpr auto Purchase = "Purchase";
inline constexpr auto Start = "Start";
inline constexpr auto Finish = "Finish";
inline constexpr auto Mystery = "Mystery";
}  // namespace LevelTypes

namespace LevelTutorialTypes {
inline constexpr auto None = "None";
inline constexpr auto Default = "Default";
inline constexpr auto EightInput = "EightInput";
inline constexpr auto TapInput = "TapInput";
}  // namespace LevelTutorialTypes

}  // namespace throng
