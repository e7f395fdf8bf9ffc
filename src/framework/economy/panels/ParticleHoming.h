#pragma once

#include "engine/base/Event.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"

#include <span>

namespace throng {

class ParticleSystem;

/// Steers a particle system's particles towards a target, and tells when they go.
class ParticleHoming : public Component {
public:
    Event<> OnCollide;
    Event<> OnParticlesEmpty;
    /// Once for a frame, however many particles went in it.
    Event<> OnParticlesDecrease;

    void Describe(Fields& fields) override;

    Ref<SceneObject> Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target) { _target = target; }
    std::span<Particle> Particles() const;
    int AliveParticles() const { return _aliveParticles; }
    void SetAliveParticles(int count);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    ParticleSystem& System() const;
    Vector3 ToParticleSpace(Vector3 worldPoint) const;
    Vector3 Steer(Vector3 velocity, Vector3 toTarget, float emitterDistanceSquared, float turnShare) const;

    Ref<SceneObject> _target;
    float _speed = 150;  ///< The gain of the steering, in hundredths.
    float _maxSpeed = 1200;
    float _homingDelay = 10;  ///< More makes the turn slower.
    float _minVelocity = 0;   ///< The least pull, before the gain.
    Ref<ParticleSystem> _system;
    int _aliveParticles = 0;
};

}  // namespace throng
