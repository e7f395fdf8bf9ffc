/*
 * Holds two actors together with a Bullet constraint that is rebuilt only when it has to be.
 * Connect can run before each step: it returns early while the partner and the shape versions are
 * the same, and otherwise drops the old constraint before building a new one from the current
 * poses.
 */
#include "engine/physics/internal/JointLink.h"

#include "engine/physics/RagdollJoint.h"
#include "engine/physics/internal/Actor.h"
#include "engine/physics/internal/Dynamics.h"

namespace throng {

void JointLink::Connect(Actor* connected) {
    if (!connected || connected == &_own || !(_own.IsDynamic() || connected->IsDynamic())) {
        Disconnect();
        return;
    }
    const int shapeVersions = _own.ShapeVersion() + connected->ShapeVersion();
    if (connected == _connected && shapeVersions == _shapeVersions)
        return;

    Disconnect();
    _connected = connected;
    _shapeVersions = shapeVersions;
    Pose rest = connected->ObjectPose().ToLocal(_own.ObjectPose());
    rest.Rotation = _joint._restRotation.value_or(rest.Rotation);
    // Both frames mark this object's origin, each as seen from its own body's mass frame, since
    // Bullet measures from there.
    _constraint.emplace(_own.Native(), connected->Native(), ToBullet(_own.MassFrame().Inverse()),
                        ToBullet(connected->MassFrame().ToLocal(rest)), RO_XYZ);
    SetUpLimits();
    _dynamics.addConstraint(&*_constraint, /*disableCollisionsBetweenLinkedBodies=*/true);
}

void JointLink::Disconnect() {
    if (!_constraint)
        return;
    // The world keeps a bare pointer to the constraint, so it must let go before the reset
    // destroys it.
    _dynamics.removeConstraint(&*_constraint);
    _constraint.reset();
    _own.Native().activate();
    std::exchange(_connected, nullptr)->Native().activate();
}

void JointLink::SetUpLimits() {
    constexpr int FirstAngle = 3;
    constexpr float PinStiffness = 0.6f;
    _constraint->setAngularLowerLimit(ToBullet(glm::radians(_joint._minAngles)));
    _constraint->setAngularUpperLimit(ToBullet(glm::radians(_joint._maxAngles)));
    for (int axis = 0; axis < 3; ++axis) {
        // Axes 0 to 2 are linear. Their limits stay at Bullet's default of zero, which pins the
        // position.
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, PinStiffness, axis);
        // A motor that wants to stand still is friction.
        _constraint->enableMotor(FirstAngle + axis, _joint._friction > 0);
        _constraint->setMaxMotorForce(FirstAngle + axis, _joint._friction);
    }
}

}  // namespace throng
