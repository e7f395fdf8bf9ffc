#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <vector>

namespace throng {

struct Shape;

/// A rectangle of the track, seen from above.
struct Patch {
    float Left = 0;
    float Right = 0;
    float Near = 0;
    float Far = 0;

    static Patch At(Vector3 point) { return {point.x, point.x, point.z, point.z}; }

    Patch Grown(float sideways, float lengthways) const {
        return {Left - sideways, Right + sideways, Near - lengthways, Far + lengthways};
    }
    Patch Grown(float margin) const { return Grown(margin, margin); }
    Patch Joined(const Patch& other) const {
        return {std::min(Left, other.Left), std::max(Right, other.Right), std::min(Near, other.Near),
                std::max(Far, other.Far)};
    }
    bool Overlaps(const Patch& other) const {
        return Left <= other.Right && other.Left <= Right && Near <= other.Far && other.Near <= Far;
    }
};

/// All that lies under or over the shape.
Patch Outline(const Shape& shape);
/// Adds patches that cover the places where the shape is low enough to touch a runner.
void AddFootprint(const Shape& shape, std::vector<Patch>& patches);

}  // namespace throng
