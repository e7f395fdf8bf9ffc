/*
 * Fills a polygon with triangles by ear clipping. Triangulate keeps a ring of the indices not yet
 * cut off, and IsEar tells whether a corner can go without covering another point of the ring.
 * Both go by the sign of Turn, so the polygon must run counter-clockwise, which SignedArea can
 * tell beforehand.
 */
#include "engine/slicing/internal/Triangulation.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace throng {

namespace {

/// Positive when the way from a over b to c turns left.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::array<std::uint32_t, 3> CornerAt(const std::vector<std::uint32_t>& ring, std::size_t place) {
    return {ring[(place + ring.size() - 1) % ring.size()], ring[place], ring[(place + 1) % ring.size()]};
}

bool IsEar(std::span<const Vector2> polygon, const std::vector<std::uint32_t>& ring, std::size_t place) {
    const std::array<std::uint32_t, 3> corner = CornerAt(ring, place);
    const Vector2 a = polygon[corner[0]];
    const Vector2 b = polygon[corner[1]];
    const Vector2 c = polygon[corner[2]];
    // A flat corner passes too, so that points on a straight line get used up. Points are compared
    // with a and c by value, since the ring may hold the same point twice.
    return Turn(a, b, c) >= 0 && std::ranges::none_of(ring, [&](std::uint32_t index) {
               const Vector2 point = polygon[index];
               return point != a && point != c && Turn(a, b, point) > 0 && Turn(b, c, point) > 0 &&
                      Turn(c, a, point) >= 0;
           });
}

}  // namespace

float SignedArea(std::span<const Vector2> polygon) {
    float twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
    return twice / 2;
}

std::vector<std::uint32_t> Triangulate(std::span<const Vector2> polygon) {
    std::vector<std::uint32_t> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    std::vector<std::uint32_t> triangles;
    std::size_t misses = 0;
    for (std::size_t place = 0; ring.size() >= 3; place = (place + 1) % ring.size()) {
        // After a whole round of misses the corner is cut anyway, or a polygon that crosses itself
        // could loop forever: with 5 corners left, the sixth miss in a row cuts.
        if (!IsEar(polygon, ring, place) && ++misses <= ring.size())
            continue;
        std::ranges::copy(CornerAt(ring, place), std::back_inserter(triangles));
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(place));
        misses = 0;
    }
    return triangles;
}

}  // namespace throng
