#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace throng {

/// Positive for a polygon that runs counter-clockwise.
float SignedArea(std::span<const Vector2> polygon);

/// Fills a counter-clockwise polygon, which may be concave, with triangles that run the same way: three of its indices
/// each. One that crosses itself still gets a closed surface.
std::vector<std::uint32_t> Triangulate(std::span<const Vector2> polygon);

}  // namespace throng
