#pragma once

#include "engine/particles/ParticleLook.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/PhaseList.h"

#include <span>

namespace throng {

/// Whether a call also reaches the particle systems below.
enum class WithChildren { No, Yes };

/// Whether particles stay where they were emitted or move with their emitter.
enum class ParticleSpace { World, Local };

/// Emits, moves and draws particles; docs/animation.md lists its fields. Sizes, speeds and gravity follow the object's
/// scale. Disabling it stops and clears it.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    /// Starts emitting, unless it is emitting already. The first particles come at the next particle update, so the
    /// object can still be placed and tinted.
    void Play(WithChildren children = WithChildren::Yes);
    /// Stops emitting; the particles live on.
    void Stop(WithChildren children = WithChildren::Yes);
    /// Removes the particles. A system that is emitting starts its cycle over.
    void Clear(WithChildren children = WithChildren::Yes);
    /// Adds particles at once, whether or not it is emitting.
    void Emit(int count);

    bool IsEmitting() const { return _isEmitting; }
    /// Whether it is emitting or has particles left.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// The colour of the particles to come.
    Color StartColor() const { return _color; }
    void SetStartColor(Color color) { _color = color; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    /// The live particles, oldest first, for reading and writing until the system next changes.
    std::span<Particle> Particles() { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    int MaxParticles() const { return _maxParticles; }
    /// Of one cycle of emission, in seconds.
    float Duration() const { return _duration; }
    ParticleSpace Space() const { return _space; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// Raised once after an update in which any particle has hit something.
    Event<> OnParticleCollision;

private:
    using List = PhaseList<ParticleSystem, FramePhase::Particles>;
    friend List;

    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    void ForEachSystem(WithChildren children, F action);
    void StartCycle();
    float WorldSize() const;
    Matrix4 SimulationToWorld() const;

    void Tick();
    void EmitDue(float seconds);
    /// `shift` moves the emitter in the world, to spread a trail over the way that it came.
    void EmitOne(Vector3 shift = {});
    /// Returns whether any particle hit something.
    bool MoveParticles(float seconds);
    bool Collide(Particle& particle, Vector3 previousPosition) const;

    bool _playOnEnable = true;
    bool _isUnscaled = false;
    ParticleSpace _space = ParticleSpace::World;
    int _maxParticles = 200;

    float _delay = 0;
    float _duration = 1;
    bool _loop = false;
    int _burst = 0;  ///< At the start of each cycle.
    float _rate = 0;
    float _ratePerDistance = 0;
    ParticleShape _shape;

    ParticleRange _lifetime = 1;
    ParticleRange _speed;
    ParticleRange _size = 1;
    ParticleRange _rotation;
    ParticleRange _spin;
    Vector3 _velocity;  ///< Added to every particle's, in the emitter's space.
    Color _color;
    std::vector<Color> _palette;  ///< Each particle's colour is multiplied by a random one of these.

    float _gravity = 0;  ///< Downward acceleration.
    float _drag = 0;
    ParticleCollision _collision;
    ParticleLook _look;

    std::vector<Particle> _particles;
    std::optional<RandomSource> _random;
    std::optional<Vector3> _lastPosition;
    float _time = 0;  ///< In the cycle; negative during the delay.
    float _owedParticles = 0;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _isListed = false;
};

}  // namespace throng
