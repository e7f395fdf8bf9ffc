#pragma once

namespace throng {

/// The physics layers that the game's rules name.
namespace LayerNames {

inline constexpr auto Recruit = "Recruit";
inline constexpr auto Trigger = "Trigger";
inline constexpr auto Ground = "Ground";
inline constexpr auto Default = "Default";
inline constexpr auto Wall = "Wall";
inline constexpr auto Character = "Character";
inline constexpr auto Death = "Death";

}  // namespace LayerNames

}  // namespace throng
