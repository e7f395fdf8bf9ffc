/*
 * Turns 2D corners into outline points, each with a position, a normal and a miter to offset it
 * by, and cuts polygons into triangles. The code takes counterclockwise order as positive: edge
 * normals then point outwards, areas are above 0 and convex corners can be ears. Corners become
 * one point, two points or a rounded run, so an outline's indices do not match those of its
 * corners, while triangles index the polygon they were given.
 */
#include "bake/model/Outline.h"

#include <algorithm>
#include <numeric>

namespace throng::model {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Points to the right of the direction of travel: an edge from (0, 0) to (1, 0) has the normal (0,
// -1).
Vector2 EdgeNormal(Vector2 from, Vector2 to) {
    return Normalized(Vector2(to.y - from.y, from.x - to.x));
}

// Stops halfway along the edge, so the rounding of two neighbouring corners cannot overlap. On an
// edge of length 1, a distance of 0.8 becomes 0.5.
Vector2 StepTowards(Vector2 corner, Vector2 neighbour, float distance) {
    return corner + Normalized(neighbour - corner) * std::min(distance, glm::distance(corner, neighbour) / 2);
}

void AddCorner(Outline& outline, Vector2 before, Vector2 corner, Vector2 after, const CornerStyle& style) {
    // The cosine of about 20 degrees; gentler turns are not rounded.
    constexpr float NearlyStraight = 0.94f;
    // Keeps the miter of a needle-sharp corner from shooting through the shape.
    constexpr float MiterLimit = 0.3f;

    const Vector2 in = EdgeNormal(before, corner);
    const Vector2 out = EdgeNormal(corner, after);
    const float cosine = glm::dot(in, out);
    // Moving a point by d times this shifts both edges by d. For normals (0, -1) and (1, 0) the
    // cosine is 0 and the miter is (1, -1).
    const Vector2 miter = (in + out) / std::max(1 + cosine, MiterLimit);

    if (style.Round > 0 && cosine < NearlyStraight) {
        const Vector2 from = StepTowards(corner, before, style.Round);
        const Vector2 to = StepTowards(corner, after, style.Round);
        // Gives Steps + 1 points that share the corner's miter, so offsetting moves the rounding
        // as a whole.
        for (int step = 0; step <= style.Steps; ++step) {
            const float t = Fraction(step, style.Steps);
            outline.push_back({CutCorner(from, corner, to, t), Normalized(Lerp(in, out, t)), miter});
        }
    } else if (cosine < std::cos(glm::radians(style.Crease))) {
        // Two points in one place with different normals make a hard edge. At a crease of 40
        // degrees a right angle is split, and a turn of 30 degrees stays smooth.
        outline.push_back({corner, in, miter});
        outline.push_back({corner, out, miter});
    } else {
        outline.push_back({corner, Normalized(in + out), miter});
    }
}

bool IsEar(std::span<const Vector2> polygon, std::span<const std::uint32_t> remaining,
           const std::array<std::uint32_t, 3>& ear) {
    const Vector2 a = polygon[ear[0]];
    const Vector2 b = polygon[ear[1]];
    const Vector2 c = polygon[ear[2]];
    // Straight corners count as ears too, so they get cut off. Points are compared by position, so
    // that a repeated point does not block its twin.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(remaining, [&](std::uint32_t index) {
               const Vector2 p = polygon[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

Outline TraceOutline(std::span<const Vector2> corners, bool isClosed, const CornerStyle& style) {
    Outline outline;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 before = corners[(i + count - 1) % count];
        const Vector2 after = corners[(i + 1) % count];
        if (isClosed || (i > 0 && i + 1 < count)) {
            AddCorner(outline, before, corners[i], after, style);
        } else {
            // The ends of an open line have only one edge to take their normal from.
            const Vector2 normal = i == 0 ? EdgeNormal(corners[i], after) : EdgeNormal(before, corners[i]);
            outline.push_back({corners[i], normal, normal});
        }
    }
    // The first point carries the normal of the edge that arrives at it, which is just what the
    // last segment needs. A closed outline must have at least one corner.
    if (isClosed)
        outline.push_back(outline.front());
    return outline;
}

// Includes both ends: 0 to 90 degrees in 2 steps gives points at 0, 45 and 90.
Outline TraceArc(Vector2 radii, float fromDegrees, float toDegrees, int steps) {
    Outline outline;
    for (int step = 0; step <= steps; ++step) {
        const Vector2 direction = Direction(Lerp(fromDegrees, toDegrees, Fraction(step, steps)));
        outline.push_back({direction * radii, direction, direction});
    }
    return outline;
}

// The unit square gives 1 counterclockwise and -1 clockwise.
float SignedArea(std::span<const Vector2> polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]) / 2;
    return area;
}

// Clips one ear per pass, so n corners give n - 2 triangles and fewer than 3 give none. A
// counterclockwise square gives {3, 0, 1} and then {3, 1, 2}. The corners should run
// counterclockwise, since IsEar rejects clockwise turns.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vector2> polygon) {
    std::vector<std::uint32_t> remaining(polygon.size());
    std::iota(remaining.begin(), remaining.end(), 0u);
    const auto earAt = [&](std::size_t i) {
        const std::size_t count = remaining.size();
        return std::array{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
    };

    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (remaining.size() >= 3) {
        // A polygon that crosses itself may have no ear; its last corner is cut off then.
        std::size_t i = 0;
        while (i + 1 < remaining.size() && !IsEar(polygon, remaining, earAt(i)))
            ++i;
        triangles.push_back(earAt(i));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

// Angles run from +X towards +Y.
Vector2 Direction(float degrees) {
    // In double precision, so that quarter turns are exact and the seam of a full turn closes.
    const double radians = glm::radians(static_cast<double>(degrees));
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace throng::model
