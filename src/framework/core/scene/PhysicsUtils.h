#pragma once

#include "engine/data/Fields.h"

namespace throng {

class Collider;
class Rigidbody;

/// A preset of the simulation's cost and accuracy. A negative field keeps the value that is in force.
struct PhysicsSetupInfo {
    float FixedTimeStep = -1;
    int DefaultSolverIterations = -1;
    int DefaultSolverVelocityIterations = -1;

    static constexpr PhysicsSetupInfo Optimized() { return {0.05f, 2, 1}; }
    static constexpr PhysicsSetupInfo Default() { return {0.02f, 6, 1}; }

    void Describe(Fields& fields);
};

namespace PhysicsUtils {

/// Afterwards the record holds the values in force, also in the fields that it left open.
void Apply(PhysicsSetupInfo& info);
/// An inactive body is kinematic and touches nothing.
void SwitchCollisionActivity(bool isActive, Rigidbody& body, Collider& collider);

}  // namespace PhysicsUtils

}  // namespace throng
