/*
 * Steps a crowd of capsules in a plain Bullet world. For each step, every member gets the velocity
 * that would bring it to its target, its trigger sphere is moved along and its rays are cast. Then
 * the world simulates once. Members are matched to targets by index, so the targets must come in
 * the order of the positions given at the start, with at least one for each.
 */
#include "bench/BareBullet.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

namespace throng {

namespace {

// The measures of Characters/Member.
constexpr float CapsuleRadius = 0.27f;
constexpr float CapsuleHeight = 1.8f;
constexpr float TriggerRadius = 0.6f;
constexpr float ForwardRayLength = 0.6f;
constexpr float GroundRayLength = 1.5f;

// Bits for Bullet's filter, which lets two objects meet only if each one's mask holds the other's
// group.
enum Group { Ground = 1, Wall = 2, Character = 4, Trigger = 8 };

btVector3 CenterOf(Vector3 feet) {
    return {feet.x, feet.y + CapsuleHeight / 2, feet.z};
}

}  // namespace

class BareBullet::World {
public:
    World(std::span<const Vector3> positions, int solverIterations) {
        _broadphase.m_deferedcollide = true;
        _world.setGravity({0, -20, 0});
        _world.getSolverInfo().m_numIterations = solverIterations;
        _ground.setCollisionShape(&_groundShape);
        // The box reaches 1 up from its centre, so its top lies at height 0.
        _ground.getWorldTransform().setOrigin({0, -1, 0});
        _world.addCollisionObject(&_ground, Ground, Character);
        for (const Vector3& position : positions)
            AddMember(position);
    }

    void Step(std::span<const Vector3> targets, float seconds) {
        for (std::size_t i = 0; i < _members.size(); ++i)
            Drive(_members[i], targets[i], seconds);
        // With no substeps allowed, Bullet makes a single step of exactly this length instead of
        // dividing time into fixed ones.
        _world.stepSimulation(seconds, /*maxSubSteps=*/0);
    }

private:
    struct Member {
        explicit Member(btCollisionShape& capsule) : Body(1, nullptr, &capsule) {}

        btRigidBody Body;
        btCollisionObject Contact;
    };

    void AddMember(Vector3 position) {
        Member& member = _members.emplace_back(_capsule);
        member.Body.getWorldTransform().setOrigin(CenterOf(position));
        // Keeps the capsule upright.
        member.Body.setAngularFactor(0);
        // Friction with the ground would brake the velocity that Drive sets.
        member.Body.setFriction(0);
        // A body that fell asleep would drop out of the simulation and its cost.
        member.Body.setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(&member.Body, Character, Ground | Wall | Character);

        member.Contact.setCollisionShape(&_sphere);
        member.Contact.setWorldTransform(member.Body.getWorldTransform());
        // The sphere reports overlaps but pushes nothing. This replaces the static flag that a
        // collision object starts with.
        member.Contact.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        member.Contact.setActivationState(DISABLE_DEACTIVATION);
        _world.addCollisionObject(&member.Contact, Trigger, Trigger | Wall);
    }

    void Drive(Member& member, Vector3 target, float seconds) {
        const btVector3 center = member.Body.getWorldTransform().getOrigin();
        // A target 0.1 away and a step of 0.02 s give a speed of 5. The vertical part is kept from
        // the body, so gravity goes on working.
        btVector3 velocity = (CenterOf(target) - center) / seconds;
        velocity.setY(member.Body.getLinearVelocity().y());
        member.Body.setLinearVelocity(velocity);
        member.Contact.getWorldTransform().setOrigin(center);

        // safeNormalize changes the velocity itself, so this has to come after the body has
        // received it.
        const btVector3 ahead = center + velocity.safeNormalize() * ForwardRayLength;
        Cast(center, ahead, Wall);
        Cast(center, ahead, Character);
        // Starts 0.9 above the feet and so ends 0.6 below them.
        Cast(center, center - btVector3(0, GroundRayLength, 0), Ground);
    }

    void Cast(const btVector3& from, const btVector3& to, Group group) const {
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        // The ground accepts only Character, so the ray has to pose as one to hit it.
        hit.m_collisionFilterGroup = Character;
        hit.m_collisionFilterMask = group;
        _world.rayTest(from, to, hit);
    }

    btBoxShape _groundShape{{12, 1, 300}};
    // Bullet counts the height without the round caps: 1.8 - 0.54 = 1.26.
    btCapsuleShape _capsule{CapsuleRadius, CapsuleHeight - 2 * CapsuleRadius};
    btSphereShape _sphere{TriggerRadius};
    btCollisionObject _ground;
    // The world keeps pointers to the members, and a deque does not move them as it grows.
    std::deque<Member> _members;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    // Declared last, so that it is destroyed first, while the objects and helpers it points to
    // still exist.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

BareBullet::BareBullet(std::span<const Vector3> positions, int solverIterations)
    : _world(std::make_unique<World>(positions, solverIterations)) {}

BareBullet::~BareBullet() = default;

void BareBullet::Step(std::span<const Vector3> targets, float seconds) {
    _world->Step(targets, seconds);
}

}  // namespace throng
