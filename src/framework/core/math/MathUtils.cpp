/*
 * Rounds numbers, compares them with a tolerance and picks random points in boxes. A pick that
 * avoids another box gives up if that box covers everything, then tries a plain point, and only
 * when this lands in the excluded box picks again, axis by axis, outside the gap. Each pick ends
 * in CorrectAxis, which zeroes the axes nobody asked for.
 */
#include "framework/core/math/MathUtils.h"

#include "framework/core/math/RandomUtils.h"
#include "framework/core/math/VectorUtills.h"

#include <cmath>

namespace throng {

namespace {

/// A number between `low` and `high` that lies outside the gap, unless the gap leaves no room.
float RandomPointRange(float low, float gapLow, float gapHigh, float high) {
    // Room no wider than the tolerance of CompareFloat counts as none.
    const bool hasRoomBelow = MathUtils::CompareFloat(gapLow, low) > 0;
    const bool hasRoomAbove = MathUtils::CompareFloat(high, gapHigh) > 0;
    // With no room on either side the whole span is used, which leaves the avoiding to the other
    // axes.
    if (!hasRoomBelow && !hasRoomAbove)
        return Random().Range(low, high);
    // The coin is tossed only if both sides have room, and it ignores how wide they are.
    const bool goesBelow = hasRoomBelow && (!hasRoomAbove || RandomUtils::RandomBool());
    return goesBelow ? Random().Range(low, gapLow) : Random().Range(gapHigh, high);
}

}  // namespace

int MathUtils::RoundToInt(float value, ValueRoundType roundType) {
    if (roundType == ValueRoundType::Round)
        return throng::RoundToInt(value);
    return roundType == ValueRoundType::RoundUp ? CeilToInt(value) : FloorToInt(value);
}

int MathUtils::RoundToNearestDigit(float value, int roundTo) {
    // With a `roundTo` of 5, 12 becomes 2.4, then 3, then 15, while -12 becomes -2 and then -10.
    // `roundTo` must not be 0.
    return ToInt(static_cast<double>(roundTo) * CeilToInt(value / static_cast<float>(roundTo)));
}

bool MathUtils::IsEquals(float value, float equalValue, float accuracy) {
    return std::abs(value - equalValue) <= accuracy;
}

int MathUtils::CompareFloat(float a, float b) {
    if (IsEquals(a, b))
        return 0;
    return a > b ? 1 : -1;
}

bool MathUtils::IsInsideArea(const Bounds& box, const Bounds& area) {
    // CompareTo gives 1 once one axis is greater and none is less, so a shared face does not rule
    // a box out while another axis of that corner leaves a margin.
    return VectorUtills::CompareTo(box.Min, area.Min) == 1 && VectorUtills::CompareTo(box.Max, area.Max) == -1;
}

Vector3 MathUtils::GetRandomPoint(const Bounds& box, VectorAxis axis) {
    Vector3 point;
    for (int i = 0; i < Vector3::length(); ++i)
        point[i] = Random().Range(box.Min[i], box.Max[i]);
    return VectorUtills::CorrectAxis(point, axis);
}

std::optional<Vector3> MathUtils::GetRandomPoint(const Bounds& box, const Bounds& exclude, VectorAxis axis) {
    if (IsInsideArea(box, exclude))
        return std::nullopt;
    Vector3 point = GetRandomPoint(box, axis);
    if (!exclude.Contains(point))
        return point;
    for (int i = 0; i < Vector3::length(); ++i)
        point[i] = RandomPointRange(box.Min[i], exclude.Min[i], exclude.Max[i], box.Max[i]);
    return VectorUtills::CorrectAxis(point, axis);
}

}  // namespace throng
