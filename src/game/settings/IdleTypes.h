#pragma once

namespace throng {

/// The kinds of idle upgrade card.
namespace IdleTypes {

inline constexpr auto IdleMoneys = "Moneys";
inline constexpr auto Force = "Force";
inline constexpr auto Speed = "Speed";
inline constexpr auto Evasion = "Evasion";

}  // namespace IdleTypes

}  // namespace throng
