/*
 * Keeps what the game sets on a body and passes each change to the simulation by a route that fits
 * it. Velocities and pushes are only stored until Actor takes them at the start of a step. Mass,
 * constraints and similar settings ask the actor for a reshape, a kinematic switch for a rebuild,
 * and what may bring the body into the world or out of it goes through PhysicsWorld. Outside the
 * world _actor is null, so it is tested before use.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/internal/Actor.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/Pose.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

constexpr float MinMass = 1e-4f;

}  // namespace

Ref<Rigidbody> Rigidbody::AtOrAbove(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->GetComponent<Rigidbody>();
        // A destroyed body may still be found on its object; it is passed over and the search goes
        // on upwards.
        if (body && !body->_isDestroyed)
            return body;
    }
    return nullptr;
}

void Rigidbody::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("mass", _mass);
    fields("drag", _drag);
    fields("angularDrag", _angularDrag);
    fields("useGravity", _useGravity);
    fields("isKinematic", _isKinematic);
    fields("detectCollisions", _detectCollisions);
    fields("interpolate", _interpolate);
    fields("isRagdollBone", _isRagdollBone);
    fields("constraints", _constraints);
    fields("collisionDetection", _collisionDetection);
    fields("maxDepenetrationVelocity", _maxDepenetrationVelocity);
    fields.Require(_mass > 0, "mass must be above 0", "mass");
    fields.Require(_drag >= 0 && _angularDrag >= 0, "drag may not be negative", _drag >= 0 ? "angularDrag" : "drag");
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic)
        return;
    // Pushes that still wait are dropped too, or they would act once the body is let go.
    if (isKinematic) {
        _velocity = _angularVelocity = {};
        _linearPush = _angularPush = {};
    }
    if (_actor)
        _actor->RequestRebuild();
    // For a bone, IsInWorld depends on _isKinematic, so this switch takes it out of the world or
    // brings it back, even when it has no actor yet.
    if (_isRagdollBone && IsActiveAndEnabled())
        EngineState<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::SetDetectCollisions(bool shouldDetect) {
    if (std::exchange(_detectCollisions, shouldDetect) != shouldDetect && _actor)
        EngineState<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::SetMass(float mass) {
    // The mass is a divisor later on, so 0 and negative values become 0.0001.
    _mass = std::max(MinMass, mass);
    OnSetupChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (std::exchange(_useGravity, useGravity) != useGravity)
        OnSetupChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (std::exchange(_constraints, constraints) != constraints)
        OnSetupChanged();
}

void Rigidbody::SetCollisionDetection(CollisionDetectionMode mode) {
    if (std::exchange(_collisionDetection, mode) != mode)
        OnSetupChanged();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    // A velocity that is not finite is dropped and the old one stays.
    if (IsFinite(velocity))
        _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (IsFinite(velocity))
        _angularVelocity = velocity;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!_isKinematic)
        _linearPush.Add(force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!_isKinematic)
        _angularPush.Add(torque, mode);
}

Vector3 Rigidbody::Position() const {
    return _actor ? _actor->Position() : Object().Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (_actor)
        _actor->Teleport(position);
    else
        Object().SetPosition(position);
}

void Rigidbody::ResetInertiaTensor() {
    OnSetupChanged();
}

bool Rigidbody::IsSleeping() const {
    return _actor && _actor->IsSleeping();
}

void Rigidbody::OnEnable() {
    if (IsInWorld())
        EngineState<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::OnDisable() {
    if (_actor)
        EngineState<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::OnDestroy() {
    _isDestroyed = true;
    if (Object().IsActive())
        EngineState<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::OnParentChanged() {
    if (_actor)
        EngineState<PhysicsWorld>().NoteHierarchyChanged();
}

void Rigidbody::OnSetupChanged() {
    if (_actor)
        _actor->RequestReshape();
}

void Rigidbody::Push::Add(Vector3 amount, ForceMode mode) {
    if (IsFinite(amount))
        (mode == ForceMode::Force ? Force : Impulse) += amount;
}

Vector3 Rigidbody::Push::TakeImpulse(float seconds) {
    // Taking empties both, which is why a force acts for one step only. An impulse of 2 and a
    // force of 10 over 0.02 seconds give 2 + 10 * 0.02 = 2.2.
    return std::exchange(Impulse, {}) + std::exchange(Force, {}) * seconds;
}

}  // namespace throng
