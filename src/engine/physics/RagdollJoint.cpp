/*
 * Holds a joint's data and settles at creation which body it hangs on and its rest pose. Enabling
 * and disabling both ask PhysicsWorld to refresh the joint.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace throng {

void RagdollJoint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("connectedBody", _connectedBody);
    fields("minAngles", _minAngles);
    fields("maxAngles", _maxAngles);
    fields("friction", _friction);
    fields("restRotation", _restRotation);
    fields.Require(glm::all(glm::lessThanEqual(_minAngles, _maxAngles)), "minAngles may not exceed maxAngles",
                   "minAngles");
    const bool isWithinTurn = _minAngles.y > -90 && _maxAngles.y < 90;
    fields.Require(isWithinTurn, "a joint turns less than 90 degrees around Y",
                   _minAngles.y > -90 ? "maxAngles" : "minAngles");
}

Ref<Rigidbody> RagdollJoint::ConnectedBody() const {
    // The search starts at the parent, since the object's own Rigidbody is the one being pinned.
    return _connectedBody ? _connectedBody : Rigidbody::AtOrAbove(Object().Parent());
}

void RagdollJoint::OnCreate() {
    _connectedBody = ConnectedBody();
    // The inverse of the body's rotation times the object's: with the body at 90 degrees and the
    // object at 120 around the same axis, 30 is kept.
    if (_connectedBody && !_restRotation)
        _restRotation = glm::conjugate(_connectedBody->Object().Rotation()) * Object().Rotation();
}

void RagdollJoint::OnEnable() {
    EngineState<PhysicsWorld>().Refresh(*this);
}

void RagdollJoint::OnDisable() {
    EngineState<PhysicsWorld>().Refresh(*this);
}

}  // namespace throng
