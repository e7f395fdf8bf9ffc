/*
 * Bends the velocities of live particles towards a target and reports when their number falls.
 * LateUpdate first passes the current count to SetAliveParticles, which raises the events, and
 * then runs each particle through Steer, with the target converted to the space the particles live
 * in.
 */
#include "framework/economy/panels/ParticleHoming.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

namespace {

/// Keeps some pull on a particle that heads straight away, or is as far from the target as the emitter is.
constexpr float LeastPull = 0.001f;
constexpr float LeastDelay = 0.0001f;
constexpr float Hundredth = 0.01f;

/// Blends the direction by angle and the length linearly.
Vector3 SlerpVectors(Vector3 from, Vector3 to, float share) {
    // A zero vector has no direction to turn from or to, so such a pair is blended linearly.
    // Otherwise (2, 0, 0) and (0, 4, 0) at a share of 0.5 give a vector of length 3 at 45 degrees.
    const Vector3 fromDirection = Normalized(from);
    const Vector3 toDirection = Normalized(to);
    if (fromDirection == Vector3() || toDirection == Vector3())
        return Lerp(from, to, share);
    const Quaternion turn = Slerp(FromEuler({}), FromToRotation(fromDirection, toDirection), share);
    return turn * fromDirection * Lerp(glm::length(from), glm::length(to), share);
}

}  // namespace

void ParticleHoming::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("target", _target);
    fields("speed", _speed);
    fields("maxSpeed", _maxSpeed);
    fields("homingDelay", _homingDelay);
    fields("minVelocity", _minVelocity);
    fields("system", _system);
}

ParticleSystem& ParticleHoming::System() const {
    return *OrOwn(_system, *this);
}

std::span<Particle> ParticleHoming::Particles() const {
    return System().Particles();
}

void ParticleHoming::SetAliveParticles(int count) {
    // The new count is stored before the events, so listeners read it. Going from 5 to 3 raises
    // one decrease; going from 3 to 0 raises a decrease and then empty, so a listener that lets go
    // on empty still hears of the last arrival.
    const int before = std::exchange(_aliveParticles, count);
    if (count < before)
        OnParticlesDecrease.Raise();
    if (count == 0 && before != 0)
        OnParticlesEmpty.Raise();
}

void ParticleHoming::OnCreate() {
    System().OnParticleCollision += Bind(this, [this] { OnCollide.Raise(); });
}

void ParticleHoming::OnEnable() {
    SetAliveParticles(System().ParticleCount());
}

void ParticleHoming::Start() {
    // Keeps a target set before the first frame; without one, particles are drawn back to this
    // object.
    if (!_target)
        _target = Object();
}

void ParticleHoming::LateUpdate() {
    SetAliveParticles(System().ParticleCount());
    if (!_target)
        return;
    const Vector3 target = ToParticleSpace(_target->Position());
    const Vector3 way = target - ToParticleSpace(Object().Position());
    const float emitterDistanceSquared = glm::dot(way, way) + LeastPull;
    // With a delay of 10 and a frame of 0.016 seconds the share is about 0.16. LeastDelay keeps
    // the division finite when the delay is 0.
    const float turnShare = Time::Delta() / (_homingDelay + LeastDelay) / Hundredth;
    for (Particle& particle : Particles())
        particle.Velocity = Steer(particle.Velocity, target - particle.Position, emitterDistanceSquared, turnShare);
}

Vector3 ParticleHoming::ToParticleSpace(Vector3 worldPoint) const {
    return System().Space() == ParticleSpace::Local ? System().Object().InverseTransformPoint(worldPoint) : worldPoint;
}

Vector3 ParticleHoming::Steer(Vector3 velocity, Vector3 toTarget, float emitterDistanceSquared, float turnShare) const {
    // Runs from 0.001 for a particle flying straight away to 2.001 for one flying straight at the
    // target.
    const float heading = glm::dot(Normalized(velocity), Normalized(toTarget)) + 1 + LeastPull;
    const float progress = std::abs(emitterDistanceSquared - glm::dot(toTarget, toTarget));
    // For an emitter 10 away and a particle 6 away that heads for the target, progress is about 64
    // and the product about 128, so a speed of 150 makes the pull about 192.
    const float pull = std::max(_minVelocity, progress * heading) * _speed * Hundredth;
    return ClampLength(SlerpVectors(velocity, velocity + toTarget * pull, turnShare), _maxSpeed);
}

}  // namespace throng
