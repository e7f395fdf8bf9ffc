#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace throng::model {

/// A point of a flat curve. A sharp corner is two points in one place.
struct OutlinePoint {
    Vector2 Position;
    Vector2 Normal;
    Vector2 Miter;  ///< Moving every point along this moves every edge outwards by 1.
};

using Outline = std::vector<OutlinePoint>;

struct CornerStyle {
    float Round = 0;    ///< How far along its edges a corner is rounded off.
    int Steps = 1;      ///< Edges in a rounded corner.
    float Crease = 40;  ///< A corner that is not rounded is shaded as sharp if it turns by more than this.
};

/// The curve through the corners, with the outside on its right. A closed curve ends with its first point.
Outline TraceOutline(std::span<const Vector2> corners, bool isClosed, const CornerStyle& style);
/// Part of an ellipse around the origin, between two angles from +X.
Outline TraceArc(Vector2 radii, float fromDegrees, float toDegrees, int steps);

/// Positive for a polygon that runs counter-clockwise.
float SignedArea(std::span<const Vector2> polygon);
/// Cuts a counter-clockwise polygon, which may be concave, into triangles.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vector2> polygon);

/// The unit vector at an angle from +X.
Vector2 Direction(float degrees);

/// A point of the curve that leaves `from` towards `corner` and arrives at `to`.
template <class T>
T CutCorner(const T& from, const T& corner, const T& to, float t) {
    return Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t);
}

/// The position of a step in [0, 1].
inline float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

}  // namespace throng::model
