#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace throng {

/// For each pixel of a smoothly drawn shape, given as coverage in [0, 1], how many pixels it lies inside the edge;
/// negative outside.
std::vector<float> SignedDistances(std::span<const float> coverage, Vector2Int size);

}  // namespace throng
