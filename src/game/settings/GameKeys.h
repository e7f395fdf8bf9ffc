#pragma once

namespace throng {

/// Keys of the event bus that animation clips post.
namespace AnimationEventKeys {

inline constexpr auto CommonTransitionAnimationShowed = "CommonTransitionAnimationShowed";
inline constexpr auto CannonShoot = "Cannon/Shoot";
inline constexpr auto TransitionAnimationShowed = "TransitionAnimationShowed";

}  // namespace AnimationEventKeys

/// Keys of the event bus for touches and hints.
namespace EventKeys {

inline constexpr auto CommonGameDown = "Common/Game/Down";
inline constexpr auto CommonGameUp = "Common/Game/Up";
inline constexpr auto GameDefaultPointerDown = "Game/DefaultPointerDown";
inline constexpr auto GameDefaultPointerUp = "Game/DefaultPointerUp";
inline constexpr auto GameCannonFlighterPointerDown = "Game/CannonFlighterPointerDown";
inline constexpr auto GameCannonFlighterPointerUp = "Game/CannonFlighterPointerUp";
inline constexpr auto GameInfoHided = "Game/Animations/GameInfoHided";
inline constexpr auto GameBoxingPointerDown = "Game/BoxingPointerDown";
inline constexpr auto GameBoxingPointerUp = "Game/BoxingPointerUp";

}  // namespace EventKeys

}  // namespace throng
