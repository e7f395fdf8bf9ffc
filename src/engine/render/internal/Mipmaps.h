#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace throng {

/// The next smaller level of a picture's mipmaps, of max(size / 2, 1) texels: each texel is the mean of the two or
/// four above it, and the last row or column of an odd side is dropped, as the usual box filter does.
std::vector<std::uint8_t> HalveTexels(std::span<const std::uint8_t> texels, Vector2Int size);

}  // namespace throng
