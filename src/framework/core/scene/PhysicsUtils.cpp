#include "framework/core/scene/PhysicsUtils.h"

#include "engine/data/CountField.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace throng {

void PhysicsSetupInfo::Describe(Fields& fields) {
    fields("fixedTimeStep", FixedTimeStep);
    DescribeCount(fields, "defaultSolverIterations", DefaultSolverIterations, 100);
    DescribeCount(fields, "defaultSolverVelocityIterations", DefaultSolverVelocityIterations, 100);
}

void PhysicsUtils::Apply(PhysicsSetupInfo& info) {
    if (info.FixedTimeStep < 0)
        info.FixedTimeStep = Time::FixedDelta();
    if (info.DefaultSolverIterations < 0)
        info.DefaultSolverIterations = Physics::SolverIterations();
    if (info.DefaultSolverVelocityIterations < 0)
        info.DefaultSolverVelocityIterations = Physics::SolverVelocityIterations();

    Physics::SetSolverIterations(info.DefaultSolverIterations);
    Physics::SetSolverVelocityIterations(info.DefaultSolverVelocityIterations);
    Time::SetFixedDelta(info.FixedTimeStep);
}

void PhysicsUtils::SwitchCollisionActivity(bool isActive, Rigidbody& body, Collider& collider) {
    body.SetKinematic(!isActive);
    collider.SetEnabled(isActive);
    body.SetDetectCollisions(isActive);
}

}  // namespace throng
