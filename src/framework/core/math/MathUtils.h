#pragma once

#include "engine/base/Geometry.h"
#include "framework/core/math/VectorAxis.h"

#include <optional>

namespace throng {

enum class ValueRoundType { Round, RoundUp, RoundDown };

/// Rounding, tolerant comparison and random points in boxes.
namespace MathUtils {

inline constexpr float DefaultAccuracy = 0.001f;

/// Round takes a half to the even neighbour.
int RoundToInt(float value, ValueRoundType roundType = ValueRoundType::Round);
/// Rounds up to a multiple of `roundTo`.
int RoundToNearestDigit(float value, int roundTo);

/// A difference of exactly the accuracy still counts as equal.
bool IsEquals(float value, float equalValue, float accuracy = DefaultAccuracy);
/// -1, 0 or 1, with the tolerance of IsEquals.
int CompareFloat(float a, float b);

/// A box is not inside itself.
bool IsInsideArea(const Bounds& box, const Bounds& area);
/// The axes that are not asked for are 0.
Vector3 GetRandomPoint(const Bounds& box, VectorAxis axis = VectorAxis::All);
/// A point of the box that avoids another box; nothing if that one covers it.
std::optional<Vector3> GetRandomPoint(const Bounds& box, const Bounds& exclude, VectorAxis axis = VectorAxis::All);

}  // namespace MathUtils

}  // namespace throng
