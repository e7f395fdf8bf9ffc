#pragma once

#include "engine/physics/internal/ColliderIndex.h"

#include <deque>
#include <memory>

namespace throng {

class Dynamics;
class JointLink;
class RagdollJoint;
class Rigidbody;
class SceneObject;

/// The engine state behind the physics components. It owns their records, so they have nothing to do in a destructor.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // These bring a component into the world, take it out, or change its place there, as its present state asks.
    void Refresh(Collider& collider);
    void Refresh(Rigidbody& body);
    void Refresh(RagdollJoint& joint);

    void NoteMoved(Collider& collider);
    void NoteHierarchyChanged() { _areActorsSorted = false; }

    /// Has every collider where it is now.
    const ColliderIndex& CurrentIndex();
    Vector3 Gravity() const { return _gravity; }
    void SetGravity(Vector3 gravity);

    int SolverIterations = 0;
    int SolverVelocityIterations = 0;

private:
    ColliderProxy& AddProxy(Collider& collider);
    void RemoveProxy(Collider& collider);
    void Unlink(ColliderProxy& proxy);
    void RefreshCollidersBelow(const SceneObject& object);
    void PlaceMovedColliders();

    Actor& AddActor(SceneObject& object, Rigidbody* body);
    void RemoveActor(Actor& actor);
    void SortActors();

    void Step();
    void ShowTruePoses() { ShowPoses(1); }
    void ShowPoses(float fraction);
    void ShowRagdolls();

    std::array<LayerMask, LayerCount> _meetings;
    Vector3 _gravity;
    std::unique_ptr<Dynamics> _dynamics;
    ColliderIndex _index;
    ContactTracker _contacts;

    std::deque<ColliderProxy> _proxies;
    std::vector<ColliderProxy*> _unusedProxies;
    std::vector<ColliderProxy*> _movedProxies;
    std::uint32_t _lastSerial = 0;

    std::vector<std::unique_ptr<Actor>> _actors;  ///< Parents first, since posing one moves what is below it.
    /// The actors of ragdoll bones, in the same order. A crowd has thousands of actors and few ragdolls, and looking
    /// at each actor after the animation would cost a cache miss apiece.
    std::vector<Actor*> _ragdollBones;
    bool _areActorsSorted = true;
    std::vector<std::unique_ptr<JointLink>> _links;
};

}  // namespace throng
