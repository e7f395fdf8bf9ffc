#pragma once

#include "engine/data/Fields.h"

namespace throng {

/// How finely the physics is simulated. Applying it leaves alone whatever is negative.
struct PhysicsSetupInfo {
    float FixedTimeStep = -1;
    int DefaultSolverIterations = -1;
    int DefaultSolverVelocityIterations = -1;

    static constexpr PhysicsSetupInfo Optimized() { return {0.05f, 2, 1}; }
    static constexpr PhysicsSetupInfo Default() { return {0.02f, 6, 1}; }

    void Describe(Fields& fields) {
        fields("fixedTimeStep", FixedTimeStep);
        fields("defaultSolverIterations", DefaultSolverIterations);
        fields("defaultSolverVelocityIterations", DefaultSolverVelocityIterations);
    }
};

}  // namespace throng
