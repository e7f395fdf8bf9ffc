#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Actor;

/// The world axes along and around which a body may not move.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezePosition = 7,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63,
};

constexpr bool IsFlags(RigidbodyConstraints) {
    return true;
}

/// A Force lasts for one step; an Impulse changes the momentum by its value whatever the step's length.
enum class ForceMode { Force, Impulse };

/// Continuous keeps a fast body from passing through thin solids.
enum class CollisionDetectionMode { Discrete, Continuous };

/// Puts its object under the simulation, with the colliders at and below it as its shape.
/// Moving the object moves the body there and keeps its velocity.
class Rigidbody : public Component {
public:
    /// The body that a collider on that object is a part of.
    static Ref<Rigidbody> AtOrAbove(Ref<SceneObject> object);

    void Describe(Fields& fields) override;

    /// A kinematic body follows its object and is moved by nothing else. Becoming one stops the body.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    /// Without it the body still moves, but contacts, triggers and rays all miss its colliders.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool shouldDetect);
    /// A ragdoll's bone is dormant while kinematic: it costs nothing and touches nothing. Once it is let go, neither
    /// animation nor its parents move it; only SetPosition does.
    bool IsRagdollBone() const { return _isRagdollBone; }

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    /// Whether the object glides between steps. Inside a step it always has the body's true pose.
    bool Interpolates() const { return _interpolate; }
    void SetInterpolation(bool shouldInterpolate) { _interpolate = shouldInterpolate; }
    CollisionDetectionMode CollisionDetection() const { return _collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode mode);
    /// The fastest that the body is pushed out of something that it overlaps.
    float MaxDepenetrationVelocity() const { return _maxDepenetrationVelocity; }
    void SetMaxDepenetrationVelocity(float speed) { _maxDepenetrationVelocity = speed; }

    // What is set on a kinematic body waits until the body is let go.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians a second.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    // These act during the next step. A kinematic body ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// Where the simulation has the body; its object may be shown up to a step behind.
    Vector3 Position() const;
    /// Teleports the body and its object, keeping the velocity.
    void SetPosition(Vector3 position);
    /// Works out the centre of mass and the inertia anew from the colliders.
    void ResetInertiaTensor();
    bool IsSleeping() const;

private:
    friend class Actor;
    friend class PhysicsWorld;

    /// What has been added since the last step.
    struct Push {
        Vector3 Force;
        Vector3 Impulse;

        void Add(Vector3 amount, ForceMode mode);
        Vector3 TakeImpulse(float seconds);
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    bool IsInWorld() const { return IsActiveAndEnabled() && !(_isRagdollBone && _isKinematic); }
    void OnSetupChanged();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _maxDepenetrationVelocity = 10;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    CollisionDetectionMode _collisionDetection = CollisionDetectionMode::Discrete;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    bool _interpolate = true;
    bool _isRagdollBone = false;

    Vector3 _velocity;
    Vector3 _angularVelocity;
    Push _linearPush;
    Push _angularPush;
    bool _isDestroyed = false;
    Actor* _actor = nullptr;  ///< Set while the body is in the world, which owns it.
};

}  // namespace throng
