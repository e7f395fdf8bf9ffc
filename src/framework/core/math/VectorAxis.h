#pragma once

#include "engine/base/Enum.h"

namespace throng {

/// A set of axes.
enum class VectorAxis { All = -1, None = 0, X = 1, Y = 2, Z = 4 };

constexpr bool IsFlags(VectorAxis) {
    return true;
}

}  // namespace throng
