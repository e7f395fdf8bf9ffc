/*
 * Ties a scene object, with or without a Rigidbody, to a Bullet body. BeginStep brings the game's
 * changes into Bullet, EndStep reads the outcome back, and Show puts a pose between the last two
 * on the object. _previous and _current hold those simulated poses, while _written and _shown
 * record what was last asked of the object and what it then read back, so that AbsorbMoves can
 * tell the game's moves from its own. Requests for a rebuild or reshape only set flags, which the
 * next BeginStep acts on and clears.
 */
#include "engine/physics/internal/Actor.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Dynamics.h"

namespace throng {

namespace {

constexpr float SleepSpeed = 0.1f;
constexpr float SleepAngularSpeed = 0.3f;
constexpr float MaxSpeed = 1000;
constexpr float MaxAngularSpeed = 30;
/// A kinematic body that moves faster has been put elsewhere, and throws nothing that it lands on.
constexpr float MaxKinematicSpeed = 60;
/// Bodies turn as if they were at least this large: joints cannot hold a thin limb that spins at a touch.
constexpr float MinInertiaExtent = 0.15f;

/// 1 on the axes that are free, given the flag that freezes X.
Vector3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints freezeX) {
    // The division brings the wanted three flags down to the lowest bits: FreezeRotationY is 16,
    // 16 / 8 = 2, so Y becomes 0 while X and Z stay 1.
    const int frozen = static_cast<int>(constraints) / static_cast<int>(freezeX);
    return {(frozen & 1) ? 0 : 1, (frozen & 2) ? 0 : 1, (frozen & 4) ? 0 : 1};
}

/// Reading a position back through a turned parent changes its last digits.
bool IsRoundingOf(float a, float b) {
    // The tolerance grows with the value, as floats get coarser: about 0.00001 near 0 and 0.00101
    // at 1000.
    return std::abs(a - b) <= 1e-5f + 1e-6f * std::abs(a);
}

}  // namespace

Actor::Actor(Dynamics& dynamics, SceneObject& object, Rigidbody* rigidbody)
    : _dynamics(dynamics), _object(object), _rigidbody(rigidbody), _native(0, nullptr, &_shape.Get()) {
    _native.setUserPointer(this);
    // Accelerate adds gravity itself, body by body, so Bullet may not add it a second time.
    _native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _native.setSleepingThresholds(SleepSpeed, SleepAngularSpeed);
}

bool Actor::IsRagdollBone() const {
    return _rigidbody && _rigidbody->IsRagdollBone();
}

void Actor::AddSolid(ColliderProxy& solid) {
    _solids.push_back(&solid);
    RequestRebuild();
}

void Actor::RemoveSolid(ColliderProxy& solid) {
    std::erase(_solids, &solid);
    RequestRebuild();
}

const ColliderProxy& Actor::SolidAt(int index) const {
    // An index out of range falls back to the first solid, so there must be at least one.
    return *_solids[index > 0 && index < std::ssize(_solids) ? index : 0];
}

void Actor::RequestRebuild() {
    _needsRebuild = true;
    // From now on the object is where the game puts it, even if the body is let go again before the next step.
    if (_rigidbody && _rigidbody->_isKinematic && IsDynamic())
        _motion = Motion::Kinematic;
}

void Actor::LeaveWorld() {
    if (_native.isInWorld())
        _dynamics.Remove(_native);
}

Pose Actor::ReadPose() const {
    return {_object.Position(), _object.Rotation()};
}

void Actor::AbsorbMoves() {
    if (!IsDynamic() || IsRagdollBone())
        return;
    const Pose pose = ReadPose();
    if (pose == _shown || !IsFinite(pose.Position))
        return;

    // Only what was changed is taken: a runner who is pushed back inside a border loses no ground.
    for (int axis = 0; axis < 3; ++axis) {
        // Setting both poses keeps Show from gliding out of the old place. If the game changes
        // only X, then Y and Z keep what the simulation has reached, which may be ahead of what
        // was shown.
        if (!IsRoundingOf(pose.Position[axis], _shown.Position[axis]))
            _previous.Position[axis] = _current.Position[axis] = pose.Position[axis];
    }
    if (glm::length(pose.Rotation - _shown.Rotation) > 1e-6f)
        _previous.Rotation = _current.Rotation = pose.Rotation;
    // Noting the pose keeps the same move from being taken twice; the flag has BeginStep place the
    // Bullet body.
    _written = _shown = pose;
    _wasTeleported = true;
}

void Actor::Show(float fraction) {
    if (!IsDynamic())
        return;
    Pose pose = _current;
    // Going from 2 to 6, a fraction of 0.25 shows 3. Without interpolation the object gets
    // _current as it is.
    if (fraction < 1 && _rigidbody->_interpolate) {
        pose.Position = Lerp(_previous.Position, _current.Position, fraction);
        if (_previous.Rotation != _current.Rotation)
            pose.Rotation = Slerp(_previous.Rotation, _current.Rotation, fraction);
    }

    const Pose actual = ReadPose();
    // A bone whose parent has moved fails the second test and is written again, which puts it back
    // where its body is.
    if (pose == _written && actual == _shown)
        return;
    if (pose.Rotation == _written.Rotation && actual.Rotation == _shown.Rotation)
        _object.SetPosition(pose.Position);
    else
        _object.SetPositionAndRotation(pose.Position, pose.Rotation);
    _written = pose;
    _shown = ReadPose();
}

Vector3 Actor::Position() {
    AbsorbMoves();
    return IsDynamic() ? _current.Position : _object.Position();
}

void Actor::Teleport(Vector3 position) {
    _object.SetPosition(position);
    // AbsorbMoves skips bones, so their move is entered here.
    if (IsRagdollBone() && IsFinite(position)) {
        _previous.Position = _current.Position = position;
        _wasTeleported = true;
    }
    AbsorbMoves();
}

void Actor::BeginStep(float seconds, Vector3 gravity) {
    _areContactsStale = false;
    // A build covers shape, mass and placing, so the lesser updates are needed only without one.
    if (_needsRebuild) {
        Build();
    } else {
        if (_needsReshape || (_haveSolidsMoved && !_shape.Fits(_solids, ReadPose())))
            Reshape();
        if (!IsDynamic())
            FollowObject(seconds);
        else if (_wasTeleported)
            PlaceNative();
    }
    _needsRebuild = _needsReshape = _haveSolidsMoved = _wasTeleported = false;

    if (IsDynamic())
        Accelerate(seconds, gravity);
}

void Actor::EndStep() {
    if (!IsDynamic())
        return;
    // This comes before the test for sleep, or Show would go on replaying the last movement of a
    // body at rest.
    _previous = _current;
    _rigidbody->_velocity = FromBullet(_native.getLinearVelocity());
    _rigidbody->_angularVelocity = FromBullet(_native.getAngularVelocity());
    if (!_native.isActive())
        return;

    // With all turning frozen, the rotation is left exactly as it was and gathers no rounding on
    // its way through Bullet.
    if (_native.getAngularFactor().isZero())
        _current.Position = FromBullet(_native.getCenterOfMassPosition()) - _current.Rotation * MassFrame().Position;
    else
        _current = FromBullet(_native.getWorldTransform()) * MassFrame().Inverse();
}

float Actor::MaxDepenetrationVelocity() const {
    return IsDynamic() ? _rigidbody->_maxDepenetrationVelocity : MaxSpeed;
}

void Actor::Build() {
    LeaveWorld();
    // _motion still has its old value here. A body that was already dynamic keeps its simulated
    // pose, which the object may trail; others start from where the object is.
    if (!IsDynamic() && IsFinite(_object.Position()))
        _previous = _current = _written = _shown = ReadPose();
    if (!_rigidbody)
        _motion = Motion::Static;
    else
        _motion = _rigidbody->_isKinematic ? Motion::Kinematic : Motion::Dynamic;

    _shape.Build(_solids, ReadPose());
    ++_shapeVersion;
    _native.setCollisionShape(&_shape.Get());
    // The velocity that counts is in the Rigidbody, and Accelerate sets it later in the same step.
    _native.setLinearVelocity({0, 0, 0});
    _native.setAngularVelocity({0, 0, 0});
    _native.forceActivationState(_motion == Motion::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    _velocityBeforeStep = {};
    // The mass comes first, since PlaceNative turns the new inertia into world space.
    SetUpMass();
    PlaceNative();

    LayerMask layers;
    LayerMask meets;
    // The body joins with the union of its solids' layers, so a pair that passes by these masks
    // can still hold two solids that do not meet.
    for (const ColliderProxy* solid : _solids) {
        layers = layers | LayerMask::Only(solid->Layer);
        meets = meets | solid->Meets;
    }
    _dynamics.Add(_native, layers, meets);
}

void Actor::Reshape() {
    // A change of mass or constraints alone skips the refit, and the contacts stay valid.
    if (!_shape.Fits(_solids, ReadPose())) {
        _shape.Refit(_solids, ReadPose());
        ++_shapeVersion;
        _areContactsStale = true;
    }
    SetUpMass();
    PlaceNative();
}

void Actor::SetUpMass() {
    if (!IsDynamic()) {
        _native.setMassProps(0, {0, 0, 0});
        _native.setCollisionFlags(_motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                            : btCollisionObject::CF_KINEMATIC_OBJECT);
        return;
    }

    const Vector3 extents = _shape.Extents();
    const Vector3 squared = glm::max(extents * extents, MinInertiaExtent * MinInertiaExtent);
    // The inertia of a solid box: a third of the mass times the other two squared half sizes. Mass
    // 3 and half sizes (1, 2, 3) give squares (1, 4, 9) with sum 14, hence (13, 10, 5).
    const Vector3 inertia = _rigidbody->_mass / 3 * (squared.x + squared.y + squared.z - squared);
    _native.setCollisionFlags(btCollisionObject::CF_DYNAMIC_OBJECT);
    _native.setMassProps(_rigidbody->_mass, ToBullet(inertia));
    _native.setLinearFactor(ToBullet(FreeAxes(_rigidbody->_constraints, RigidbodyConstraints::FreezePositionX)));
    _native.setAngularFactor(ToBullet(FreeAxes(_rigidbody->_constraints, RigidbodyConstraints::FreezeRotationX)));

    // The swept ball is a little thinner than the body, or it would catch on the ground that the body slides over.
    const float thickness = std::min({extents.x, extents.y, extents.z});
    const bool isSwept = _rigidbody->_collisionDetection == CollisionDetectionMode::Continuous && !_solids.empty();
    // A threshold of 0 turns sweeping off. Otherwise a body whose smallest half size is 0.5 is
    // swept in steps that move it further than 0.5.
    _native.setCcdMotionThreshold(isSwept ? thickness : 0);
    _native.setCcdSweptSphereRadius(0.7f * thickness);
}

void Actor::FollowObject(float seconds) {
    _velocityBeforeStep = {};
    if (!_haveSolidsMoved && _motion == Motion::Static)
        return;
    const Pose pose = ReadPose();
    if (pose == _current || !IsFinite(pose.Position))
        return;

    const Vector3 velocity = (pose.Position - _current.Position) / seconds;
    _current = pose;
    // In a step of 0.02 seconds, a move of 1 is a speed of 50 and pushes things; a move of 2 is
    // 100 and counts as a jump.
    if (_motion == Motion::Static || glm::length(velocity) > MaxKinematicSpeed) {
        PlaceNative();
        return;
    }
    // Bullet takes the body's velocity from the way it has come, so that it carries and shoves what it touches.
    _native.setWorldTransform(ToBullet(_current * MassFrame()));
    _velocityBeforeStep = velocity;
}

void Actor::PlaceNative() {
    const btTransform transform = ToBullet(_current * MassFrame());
    _native.setWorldTransform(transform);
    // With both transforms equal, Bullet sees no way travelled and derives no velocity from the
    // jump.
    _native.setInterpolationWorldTransform(transform);
    _native.updateInertiaTensor();
    _native.activate();
    if (_native.isInWorld() && !IsDynamic())
        _dynamics.NoteMoved(_native);
}

void Actor::Accelerate(float seconds, Vector3 gravity) {
    Rigidbody& body = *_rigidbody;
    Vector3 velocity = body._velocity + body._linearPush.TakeImpulse(seconds) / body._mass;
    Vector3 spin = body._angularVelocity;
    if (const Vector3 twist = body._angularPush.TakeImpulse(seconds); twist != Vector3())
        spin += FromBullet(_native.getInvInertiaTensorWorld() * ToBullet(twist));

    _velocityBeforeStep = velocity;
    // Tested before gravity is added, or gravity would wake each sleeping body. A velocity or push
    // from the game makes the values differ and wakes it.
    if (velocity != FromBullet(_native.getLinearVelocity()) || spin != FromBullet(_native.getAngularVelocity()))
        _native.activate();
    if (!_native.isActive())
        return;

    if (body._useGravity)
        velocity += gravity * seconds;
    // Dividing slows the body without ever turning it round: speed 10 with drag 5 over 0.02
    // seconds gives 10 / 1.1, about 9.09.
    velocity = ClampLength(velocity / (1 + body._drag * seconds), MaxSpeed);
    spin = ClampLength(spin / (1 + body._angularDrag * seconds), MaxAngularSpeed);
    // The factors are 0 on frozen axes, which also removes what gravity has just added there.
    _native.setLinearVelocity(ToBullet(velocity) * _native.getLinearFactor());
    _native.setAngularVelocity(ToBullet(spin) * _native.getAngularFactor());
}

}  // namespace throng
