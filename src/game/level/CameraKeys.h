#pragma once

namespace throng {

/// The presets of the level's camera that code switches to.
namespace CameraKeys {
inline constexpr auto Crowd = "Crowd";
inline constexpr auto Fight = "Fight";
inline constexpr auto UniteMode = "UniteMode";
inline constexpr auto BonusLevelWin = "BonusLevelWin";
}  // namespace CameraKeys

}  // namespace throng
