#pragma once

#include "engine/physics/internal/BodyShape.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace throng {

class Dynamics;
class Rigidbody;
class SceneObject;

/// A body of the simulation: a Rigidbody with its solid colliders, or one solid collider of the scenery.
/// It keeps Bullet's body and the scene object in step. Changes are only noted as they come, and made before a step.
class Actor {
public:
    /// The world ends an actor before its object or its Rigidbody, which is null for scenery.
    Actor(Dynamics& dynamics, SceneObject& object, Rigidbody* rigidbody);
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    static Actor& Of(const btCollisionObject& body) { return *static_cast<Actor*>(body.getUserPointer()); }

    SceneObject& Object() const { return _object; }
    btRigidBody& Native() { return _native; }
    bool IsDynamic() const { return _motion == Motion::Dynamic; }
    bool IsRagdollBone() const;
    bool IsSleeping() const { return IsDynamic() && !_native.isActive(); }

    void AddSolid(ColliderProxy& solid);
    void RemoveSolid(ColliderProxy& solid);
    const std::vector<ColliderProxy*>& Solids() const { return _solids; }
    /// By the index of a contact point, which has a meaning only in a body of several solids.
    const ColliderProxy& SolidAt(int index) const;

    void NoteSolidMoved() { _haveSolidsMoved = true; }
    void RequestReshape() { _needsReshape = true; }
    void RequestRebuild();
    void LeaveWorld();

    /// Takes over what the game has done to the object's pose since it was last shown.
    void AbsorbMoves();
    /// Puts the object between its pose before the last step, at 0, and after it, at 1.
    void Show(float fraction);
    Vector3 Position();
    void Teleport(Vector3 position);

    void BeginStep(float seconds, Vector3 gravity);
    void EndStep();

    const Pose& ObjectPose() const { return _current; }
    const Pose& MassFrame() const { return _shape.MassFrame(); }
    /// Whether this step began with a new shape or pose, which earlier contact points do not fit.
    bool AreContactsStale() const { return _areContactsStale; }
    /// Changes whenever the mass frame may have.
    int ShapeVersion() const { return _shapeVersion; }
    float MaxDepenetrationVelocity() const;
    Vector3 VelocityBeforeStep() const { return _velocityBeforeStep; }

    int Depth = 0;  ///< In the hierarchy, as of the world's last sorting.

private:
    enum class Motion { Unbuilt, Static, Kinematic, Dynamic };

    Pose ReadPose() const;
    void Build();
    void Reshape();
    void SetUpMass();
    void FollowObject(float seconds);
    void PlaceNative();
    void Accelerate(float seconds, Vector3 gravity);

    Dynamics& _dynamics;
    SceneObject& _object;
    Rigidbody* _rigidbody;
    std::vector<ColliderProxy*> _solids;
    BodyShape _shape;
    btRigidBody _native;
    Motion _motion = Motion::Unbuilt;

    Pose _previous;
    Pose _current;
    Pose _written;  ///< What Show last asked of the object,
    Pose _shown;    ///< and what the object made of it.
    Vector3 _velocityBeforeStep;

    int _shapeVersion = 0;
    bool _needsRebuild = true;
    bool _needsReshape = false;
    bool _haveSolidsMoved = false;
    bool _wasTeleported = false;
    bool _areContactsStale = false;
};

}  // namespace throng
