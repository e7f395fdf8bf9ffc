#pragma once

#include "engine/base/Ref.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <optional>

namespace throng {

class Actor;
class Dynamics;
class RagdollJoint;

/// The simulation's side of a RagdollJoint whose own body is in the world.
class JointLink {
public:
    /// The world ends a link before its joint or its actor.
    JointLink(Dynamics& dynamics, RagdollJoint& joint, Actor& own) : _dynamics(dynamics), _joint(joint), _own(own) {}

    const RagdollJoint& Joint() const { return _joint; }
    /// Holds on to the connected body's actor, which is null while that body is out of the world.
    void Connect(Actor* connected);
    void Disconnect();
    bool IsConnectedTo(const Actor& actor) const { return _connected == &actor; }

private:
    void SetUpLimits();

    Dynamics& _dynamics;
    RagdollJoint& _joint;
    Actor& _own;
    Actor* _connected = nullptr;
    int _shapeVersions = 0;  ///< The sum of both actors', as the constraint was made for them.
    std::optional<btGeneric6DofSpring2Constraint> _constraint;
};

}  // namespace throng
