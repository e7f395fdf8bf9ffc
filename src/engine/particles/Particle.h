#pragma once

#include "engine/base/Color.h"

namespace throng {

/// One live particle. Its position and velocity are in its system's simulation space.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float Age = 0;
    float Lifetime = 1;  ///< It goes at the first update at which its age has reached this.
    float Size = 1;
    float Rotation = 0;  ///< Degrees.
    float Spin = 0;      ///< Degrees a second.
    Vector3 TumbleAxis = Axis::Forward;
    Color Tint;

    float LifeShare() const { return Clamp01(Age / Lifetime); }
};

}  // namespace throng
