#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace throng {

/// A small seeded generator that gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// In [0, 1].
    float Value();
    /// Both ends included.
    float Range(float low, float high);
    /// The upper end excluded; `low` when the two are equal.
    int Range(int low, int high);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
};

}  // namespace throng
