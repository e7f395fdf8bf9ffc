#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace throng {

class Collider;

/// The start or end of a touch between two solid colliders, as one side sees it. An end has only the colliders.
struct Collision {
    Ref<Collider> Own;
    Ref<Collider> Other;
    Vector3 Point;
    Vector3 Normal;            ///< Away from the other collider.
    Vector3 Impulse;           ///< What this side received in the step.
    Vector3 RelativeVelocity;  ///< The other's velocity less this side's, before the impact.
};

}  // namespace throng
