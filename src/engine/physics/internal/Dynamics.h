#pragma once

#include "engine/physics/internal/CapsuleBoxAlgorithm.h"
#include "engine/scene/Layers.h"

#include <btBulletDynamicsCommon.h>

#include <span>

namespace throng {

class ContactTracker;

/// What a Bullet world is made of. As a base class it is built before the world and outlives it.
struct DynamicsParts {
    /// Pairs bodies of which one is dynamic and whose layers meet.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    /// Gives jointed bodies the iterations that keep a ragdoll together, however few the crowd gets.
    struct JointAwareSolver final : btSequentialImpulseConstraintSolver {
        JointAwareSolver();
        btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                            int manifoldCount, btTypedConstraint** joints, int jointCount,
                            const btContactSolverInfo& info, btIDebugDraw* drawer, btDispatcher* dispatcher) override;
    };

    DynamicsParts();

    btDefaultCollisionConfiguration Configuration;
    CapsuleBoxAlgorithm::Factory CapsuleBox;
    btCollisionDispatcher Dispatcher{&Configuration};
    PairFilter Filter;
    btDbvtBroadphase Broadphase;
    JointAwareSolver Solver;
};

/// The Bullet world of solid bodies, with our rules for layers, surfaces and depenetration. Each body is an Actor's.
class Dynamics final : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    Dynamics();

    void Add(btRigidBody& body, LayerMask layers, LayerMask meets);
    void Remove(btRigidBody& body);
    /// For a body that has been put elsewhere or resized without moving by itself.
    void NoteMoved(btRigidBody& body);
    /// Lets go of all bodies and joints without touching them again.
    void Abandon();

    void Step(float seconds, int solverIterations, ContactTracker& contacts);

private:
    void solveConstraints(btContactSolverInfo& info) override;
    std::span<btPersistentManifold*> Manifolds();
    void WakeAround(const btRigidBody& body);
};

}  // namespace throng
