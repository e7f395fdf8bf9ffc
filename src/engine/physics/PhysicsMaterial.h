#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// How the values of two touching surfaces become one. Where they disagree, the later of these holds.
enum class SurfaceCombine { Average, Minimum, Multiply, Maximum };

/// How a collider's surface grips and bounces.
class PhysicsMaterial : public Asset {
public:
    void Describe(Fields& fields) override;

    float Friction = 0.6f;
    float Bounciness = 0;
    SurfaceCombine FrictionCombine = SurfaceCombine::Average;
    SurfaceCombine BounceCombine = SurfaceCombine::Average;
};

}  // namespace throng
