/*
 * Names the camera preset keys as compile-time strings, so that code can ask for a preset without
 * repeating its text. CameraController compares such a key with each preset's Type as exact text,
 * so the spelling and capitals here must match the preset data.
 */
#pragma once

namespace throng {

/// The keys of camera presets.
namespace CameraTypes {

inline constexpr auto Empty = "";
// Name and text differ here: the preset must be called Default, not DefaultCamera, to be found.
inline constexpr auto DefaultCamera = "Default";
inline constexpr auto Menu = "Menu";
inline constexpr auto Crowd = "Crowd";
inline constexpr auto CrowdMultiply = "CrowdMultiply";
inline constexpr auto CannonFill = "CannonFill";
inline constexpr auto CannonTargeting = "CannonTargeting";
inline constexpr auto CannonFlighter = "CannonFlighter";
inline constexpr auto CannonFlighterFinish = "CannonFlighterFinish";
inline constexpr auto ResultPodium = "ResultPodium";
inline constexpr auto ResultWinBoxing = "ResultWinBoxing";
inline constexpr auto BoxingUnion = "BoxingUnion";
inline constexpr auto BoxingFight = "BoxingFight";
inline constexpr auto BoxingFightSpecial = "BoxingFightSpecial";
inline constexpr auto BoxingFly = "BoxingFly";
inline constexpr auto BoxingLose = "BoxingLose";
inline constexpr auto BonusLevelWin = "BonusLevelWin";
inline constexpr auto Shop = "Shop";
inline constexpr auto BonusLevelUnion = "BonusLevelUnion";
inline constexpr auto BonusLevelJump = "BonusLevelJump";
inline constexpr auto ShopFatality = "ShopFatality";
inline constexpr auto UniteMode = "UniteMode";
inline constexpr auto Fight = "Fight";
inline constexpr auto ColorShop = "ColorShop";

}  // namespace CameraTypes

}  // namespace throng
