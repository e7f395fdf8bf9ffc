#include "engine/physics/internal/Dynamics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/internal/Actor.h"
#include "engine/physics/internal/ContactTracker.h"

namespace throng {

namespace {

constexpr int MinJointIterations = 12;
/// Enough for a thousand bodies that rub shoulders; beyond it Bullet allocates.
constexpr int ContactPoolSize = 8192;
/// The share of an overlap that one step undoes.
constexpr float DepenetrationRate = 0.5f;
/// An overlap that is left alone, so that resting bodies stay in touch.
constexpr float RestingOverlap = 0.002f;
constexpr float DeepOverlap = 0.1f;
constexpr float SingleFileTwist = 0.2f;  ///< Radians.
constexpr float MinBounceSpeed = 1;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = ContactPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = ContactPoolSize;
    return info;
}

float Combine(float a, float b, SurfaceCombine mode) {
    switch (mode) {
    case SurfaceCombine::Minimum: return std::min(a, b);
    case SurfaceCombine::Multiply: return a * b;
    case SurfaceCombine::Maximum: return std::max(a, b);
    case SurfaceCombine::Average: break;
    }
    return (a + b) / 2;
}

/// The two sides of a manifold that has contact points.
struct Sides {
    explicit Sides(const btPersistentManifold& manifold)
        : ActorA(Actor::Of(*manifold.getBody0())),
          ActorB(Actor::Of(*manifold.getBody1())),
          A(ActorA.SolidAt(manifold.getContactPoint(0).m_index0)),
          B(ActorB.SolidAt(manifold.getContactPoint(0).m_index1)) {}

    const Actor& ActorA;
    const Actor& ActorB;
    const ColliderProxy& A;
    const ColliderProxy& B;
};

/// Bullet parts bodies that are born in one spot along X alone, and a crowd of them would jam in a single file.
void BreakSingleFile(btManifoldPoint& point, const btPersistentManifold& manifold) {
    if (point.getDistance() > -DeepOverlap || point.m_normalWorldOnB.y() != 0 || point.m_normalWorldOnB.z() != 0)
        return;
    const int pair = manifold.getBody0()->getWorldArrayIndex() + manifold.getBody1()->getWorldArrayIndex();
    point.m_normalWorldOnB = point.m_normalWorldOnB.rotate({0, 1, 0}, SingleFileTwist * std::sin(btScalar(pair)));
}

void ApplyContactRules(btPersistentManifold& manifold, const PhysicsMaterial& plainMaterial, float seconds) {
    const Sides sides(manifold);
    if (!sides.A.Meets.Contains(sides.B.Layer)) {
        manifold.clearManifold();
        return;
    }

    const auto materialOf = [&](const ColliderProxy& solid) -> const PhysicsMaterial& {
        const PhysicsMaterial* material = solid.Owner->GetMaterial().Get();
        return material ? *material : plainMaterial;
    };
    const PhysicsMaterial& a = materialOf(sides.A);
    const PhysicsMaterial& b = materialOf(sides.B);
    const float speedLimit = std::min(sides.ActorA.MaxDepenetrationVelocity(), sides.ActorB.MaxDepenetrationVelocity());
    const float deepest = -RestingOverlap - speedLimit * seconds / DepenetrationRate;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        point.m_combinedFriction = Combine(a.Friction, b.Friction, std::max(a.FrictionCombine, b.FrictionCombine));
        point.m_combinedRestitution = Combine(a.Bounciness, b.Bounciness, std::max(a.BounceCombine, b.BounceCombine));
        if (sides.ActorA.IsDynamic() && sides.ActorB.IsDynamic())
            BreakSingleFile(point, manifold);
        point.setDistance(std::max(point.getDistance(), deepest));
    }
}

void ReportImpact(const btPersistentManifold& manifold, ContactTracker& contacts) {
    const Sides sides(manifold);
    Impact impact{.RelativeVelocity = sides.ActorB.VelocityBeforeStep() - sides.ActorA.VelocityBeforeStep()};
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        impact.Impulse += FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse();
        if (point.getDistance() < deepest->getDistance())
            deepest = &point;
    }
    impact.Point = FromBullet(sides.ActorB.IsDynamic() ? deepest->m_positionWorldOnA : deepest->m_positionWorldOnB);
    impact.Normal = FromBullet(deepest->m_normalWorldOnB);
    impact.IsFirm = deepest->getDistance() <= 0 || impact.Impulse != Vector3();
    contacts.AddImpact(sides.A, sides.B, impact);
}

btCollisionObject& BodyOf(const btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        BodyOf(proxy).activate();
        return true;
    }
};

}  // namespace

bool DynamicsParts::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           !(BodyOf(a).isStaticOrKinematicObject() && BodyOf(b).isStaticOrKinematicObject());
}

DynamicsParts::JointAwareSolver::JointAwareSolver() {
    // The solver's scratch grows to the most bodies and contacts that one step has had, so a crowd that presses closer
    // together than ever would allocate in the middle of a run. Room for the largest crowd and its ragdolls is taken
    // at once instead; pages that are never written cost no memory.
    constexpr int Bodies = 2048;
    m_tmpSolverBodyPool.reserve(Bodies);
    m_tmpConstraintSizesPool.reserve(Bodies);
    for (btConstraintArray* pool : {&m_tmpSolverContactConstraintPool, &m_tmpSolverNonContactConstraintPool,
                                    &m_tmpSolverContactFrictionConstraintPool})
        pool->reserve(ContactPoolSize);
    for (btAlignedObjectArray<int>* order :
         {&m_orderTmpConstraintPool, &m_orderNonContactConstraintPool, &m_orderFrictionConstraintPool})
        order->reserve(ContactPoolSize);
}

btScalar DynamicsParts::JointAwareSolver::solveGroup(btCollisionObject** bodies, int bodyCount,
                                                     btPersistentManifold** manifolds, int manifoldCount,
                                                     btTypedConstraint** joints, int jointCount,
                                                     const btContactSolverInfo& info, btIDebugDraw* drawer,
                                                     btDispatcher* dispatcher) {
    btContactSolverInfo groupInfo = info;
    if (jointCount > 0)
        groupInfo.m_numIterations = std::max(info.m_numIterations, MinJointIterations);
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, joints,
                                                           jointCount, groupInfo, drawer, dispatcher);
}

DynamicsParts::DynamicsParts() : Configuration(PoolSizes()) {
    Dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &CapsuleBox);
    Dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &CapsuleBox);
    // The same contact distance for all sizes: one relative to the size loses a shrunken body's contacts.
    Dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    Broadphase.m_deferedcollide = true;
    Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&Filter);
}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&Dispatcher, &Broadphase, &Solver, &Configuration) {
    setGravity({0, 0, 0});  // Actors apply it, with their other forces.
    setForceUpdateAllAabbs(false);

    btContactSolverInfo& solver = getSolverInfo();
    // Overlaps are undone by moving the bodies, never by giving them speed.
    solver.m_splitImpulsePenetrationThreshold = 0;
    solver.m_erp2 = DepenetrationRate;
    solver.m_linearSlop = RestingOverlap;
    solver.m_restitutionVelocityThreshold = MinBounceSpeed;
    // Each island is solved alone, so that a ragdoll's extra iterations are not spent on the crowd.
    solver.m_minimumSolverBatchSize = 1;
}

void Dynamics::Add(btRigidBody& body, LayerMask layers, LayerMask meets) {
    addRigidBody(&body, static_cast<int>(layers.Bits), static_cast<int>(meets.Bits));
    if (body.isStaticObject())
        WakeAround(body);
}

void Dynamics::Remove(btRigidBody& body) {
    WakeAround(body);
    removeRigidBody(&body);
}

void Dynamics::NoteMoved(btRigidBody& body) {
    WakeAround(body);
    updateSingleAabb(&body);
    WakeAround(body);
}

void Dynamics::Abandon() {
    while (getNumConstraints() > 0)
        removeConstraint(getConstraint(getNumConstraints() - 1));
    // Dropping the pairs first spares each removal a search through all of them.
    btOverlappingPairCache& pairs = *Broadphase.getOverlappingPairCache();
    while (pairs.getNumOverlappingPairs() > 0) {
        const btBroadphasePair last = pairs.getOverlappingPairArray()[pairs.getNumOverlappingPairs() - 1];
        pairs.removeOverlappingPair(last.m_pProxy0, last.m_pProxy1, &Dispatcher);
    }
    while (getNumCollisionObjects() > 0)
        removeCollisionObject(getCollisionObjectArray()[0]);
}

void Dynamics::Step(float seconds, int solverIterations, ContactTracker& contacts) {
    for (btPersistentManifold* manifold : Manifolds()) {
        if (Actor::Of(*manifold->getBody0()).AreContactsStale() || Actor::Of(*manifold->getBody1()).AreContactsStale())
            manifold->clearManifold();
    }

    getSolverInfo().m_numIterations = solverIterations;
    stepSimulation(seconds, /*maxSubSteps=*/0);

    for (const btPersistentManifold* manifold : Manifolds()) {
        if (manifold->getNumContacts() > 0)
            ReportImpact(*manifold, contacts);
    }
    // Bullet would keep these until the next step, by when their bodies may be gone.
    releasePredictiveContacts();
}

void Dynamics::solveConstraints(btContactSolverInfo& info) {
    const PhysicsMaterial plainMaterial;
    for (btPersistentManifold* manifold : Manifolds()) {
        if (manifold->getNumContacts() > 0)
            ApplyContactRules(*manifold, plainMaterial, info.m_timeStep);
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

std::span<btPersistentManifold*> Dynamics::Manifolds() {
    return {Dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(Dispatcher.getNumManifolds())};
}

void Dynamics::WakeAround(const btRigidBody& body) {
    Waker waker;
    Broadphase.aabbTest(body.getBroadphaseHandle()->m_aabbMin, body.getBroadphaseHandle()->m_aabbMax, waker);
}

}  // namespace throng
