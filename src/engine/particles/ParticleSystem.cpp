/*
 * Runs the life of a particle effect from emission to drawing. Each Tick ages, moves and collides
 * the particles that exist, then emits those that the cycle's clock, burst, rate and travelled
 * distance call for. Particles are kept in simulation space, which is either the world or the
 * object's own space, and SimulationToWorld bridges the two for collision, bounds and drawing.
 * Play, Stop and Clear only change the emission state and the particle list; the next Tick acts on
 * it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/data/CountField.h"
#include "engine/physics/Physics.h"
#include "engine/render/DrawList.h"

#include <cmath>

namespace throng {

namespace {

/// Gives each system other numbers, without drawing on those of the game.
struct ParticleSeeds {
    RandomSource Source;
};

/// Keeps a particle that has hit a surface from starting its next move inside it.
constexpr float SurfaceGap = 0.001f;
/// Real time has no upper limit of its own, and a hitch should not swallow a whole effect.
constexpr float LongestRealStep = 0.1f;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("playOnEnable", _playOnEnable);
    fields("isUnscaled", _isUnscaled);
    fields("space", _space);
    DescribeCount(fields, "maxParticles", _maxParticles);
    fields("delay", _delay);
    fields("duration", _duration);
    fields("loop", _loop);
    fields("burst", _burst);
    fields("rate", _rate);
    fields("ratePerDistance", _ratePerDistance);
    _shape.Describe(fields);
    fields("lifetime", _lifetime);
    fields("speed", _speed);
    fields("size", _size);
    fields("rotation", _rotation);
    fields("spin", _spin);
    fields("velocity", _velocity);
    fields("color", _color);
    fields("palette", _palette);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("collision", _collision);
    _look.Describe(fields);
    // Age is divided by lifetime, and the clock wraps by duration, so neither may be zero.
    fields.Require(_duration > 0 && _lifetime.Low > 0, "duration and lifetime must be above 0",
                   _duration > 0 ? "lifetime" : "duration");
    fields.Require(_burst <= _maxParticles, "burst must not exceed maxParticles", "burst");
}

void ParticleSystem::AfterFieldsSet() {
    Renderer::AfterFieldsSet();
    _look.Prepare();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    List::Join(*this);
    if (_playOnEnable)
        Play(WithChildren::No);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(WithChildren::No);
    Clear(WithChildren::No);
}

template <class F>
void ParticleSystem::ForEachSystem(WithChildren children, F action) {
    // Without children the search is skipped. Otherwise this system gets no call of its own and is
    // reached through the search as well.
    if (children == WithChildren::No || Object().ChildCount() == 0)
        return action(*this);
    for (const Ref<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>())
        action(*system);
}

void ParticleSystem::Play(WithChildren children) {
    ForEachSystem(children, [](ParticleSystem& system) {
        // Only the change from off to on starts a cycle, so a repeated Play neither repeats the
        // burst nor waits out the delay again.
        if (!std::exchange(system._isEmitting, true))
            system.StartCycle();
    });
}

void ParticleSystem::Stop(WithChildren children) {
    ForEachSystem(children, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear(WithChildren children) {
    ForEachSystem(children, [](ParticleSystem& system) {
        system._particles.clear();
        system.StartCycle();
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = std::min(count, _maxParticles); i > 0; --i)
        EmitOne();
}

void ParticleSystem::StartCycle() {
    // The clock starts below zero and emission begins once it reaches 0, so a delay of 2 starts it
    // at -2.
    _time = -_delay;
    _owedParticles = 0;
    _isBurstDue = true;
    _lastPosition.reset();
}

// Takes the largest axis, so that sizes stay uniform under an uneven scale.
float ParticleSystem::WorldSize() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    return _space == ParticleSpace::Local ? Object().LocalToWorld() : Matrix4(1);
}

// Moving comes before emitting, so new particles are shown where they started and are not aged by
// the step that made them. The event comes last, when no loop is walking the particles, because a
// handler may emit or clear.
void ParticleSystem::Tick() {
    if (!IsPlaying())
        return;
    const float seconds = _isUnscaled ? std::min(Time::UnscaledDelta(), LongestRealStep) : Time::Delta();
    const bool hasHit = MoveParticles(seconds);
    if (_isEmitting)
        EmitDue(seconds);
    if (hasHit)
        OnParticleCollision.Raise();
}

void ParticleSystem::EmitDue(float seconds) {
    const Vector3 position = Object().Position();
    // Leads from the present position back to the last one, and is zero at the first update of a
    // cycle. The position is noted during the delay too, so movement in that time emits nothing
    // later.
    const Vector3 wayBack = std::exchange(_lastPosition, position).value_or(position) - position;
    // Leaves out the part of the step that still belongs to the delay: from -0.1, a step of 0.3
    // ends at 0.2 and counts as 0.2 seconds of emission.
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0)
        return;

    if (std::exchange(_isBurstDue, false))
        Emit(_burst);

    // A single cycle counts no time past its duration, while a loop counts the whole step because
    // the next cycle follows on directly.
    const float emittingSeconds = (_loop ? _time : std::min(_time, _duration)) - from;
    _owedParticles += _rate * emittingSeconds + _ratePerDistance * glm::length(wayBack);
    // The fraction is carried over, so 0.5 owed per update yields one particle every second
    // update. Whole particles beyond the maximum are dropped, not carried.
    const int count = std::min(FloorToInt(_owedParticles), _maxParticles);
    _owedParticles = glm::fract(_owedParticles);
    // Spreads the particles over the way travelled, the farthest back first. With a count of 4 the
    // shares are 0.75, 0.5, 0.25 and 0, so the last one starts at the emitter.
    for (int i = count - 1; i >= 0; --i)
        EmitOne(wayBack * (static_cast<float>(i) / static_cast<float>(count)));

    if (_time >= _duration) {
        // Keeps the overshoot: 1.05 in a cycle of 1 goes on at 0.05. A loop's next burst comes
        // with the following update.
        _time = Repeat(_time, _duration);
        _isBurstDue = _isEmitting = _loop;
    } else if (!_loop && _rate <= 0 && _ratePerDistance <= 0) {
        // Nothing but the burst was to come, so the system ends with its last particle instead of
        // waiting out the duration.
        _isEmitting = false;
    }
}

void ParticleSystem::EmitOne(Vector3 shift) {
    if (ParticleCount() >= _maxParticles)
        return;
    // The seed is drawn at the first particle, and later cycles go on with the same sequence.
    if (!_random)
        _random.emplace(EngineState<ParticleSeeds>().Source.Next());
    RandomSource& random = *_random;

    const Ray start = _shape.Pick(random);
    Particle& particle = _particles.emplace_back(Particle{
        .Position = start.Origin,
        .Velocity = start.Direction * _speed.Pick(random) + _velocity,
        .Lifetime = _lifetime.Pick(random),
        .Size = _size.Pick(random),
        .Rotation = _rotation.Pick(random),
        .Spin = _spin.Pick(random),
        .TumbleAxis = random.OnUnitSphere(),
        .Tint = _palette.empty() ? _color : _color * _palette[random.Next() % _palette.size()],
    });
    // World particles leave the emitter's space here for good. Local ones stay in it and ignore
    // the shift, since they move along with the emitter.
    if (_space == ParticleSpace::World) {
        particle.Position = Object().TransformPoint(particle.Position) + shift;
        particle.Velocity = Object().LocalToWorld() * Vector4(particle.Velocity, 0);
    }
}

bool ParticleSystem::MoveParticles(float seconds) {
    // In local space the transform to the world brings in the object's scale later, so only the
    // direction is turned here. In world space the scale has to be multiplied in now.
    const Vector3 down =
        _space == ParticleSpace::Local ? Object().InverseTransformDirection(-Axis::Up) : -Axis::Up * WorldSize();
    const Vector3 fall = down * (_gravity * seconds);
    // Exponential decay makes the loss independent of the frame rate: two steps of 0.05 slow a
    // particle by the same factor as one of 0.1.
    const float keptSpeed = std::exp(-_drag * seconds);

    bool hasHit = false;
    for (Particle& particle : _particles) {
        const Vector3 previousPosition = particle.Position;
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + fall) * keptSpeed;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        if (_collision.IsOn())
            hasHit |= Collide(particle, previousPosition);
    }
    // Erasing keeps the order of the rest, on which the oldest-first promise of Particles depends.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    return hasHit;
}

bool ParticleSystem::Collide(Particle& particle, Vector3 previousPosition) const {
    const Matrix4 toWorld = SimulationToWorld();
    const Vector3 from = toWorld * Vector4(previousPosition, 1);
    const Vector3 to = toWorld * Vector4(particle.Position, 1);
    const float distance = glm::distance(from, to);
    // A particle that has not moved has no direction to cast along, and the division below would
    // fail.
    if (distance <= 0)
        return false;

    std::optional<RaycastHit> hit;
    if (_collision.Layers.Bits != 0)
        hit = Physics::Raycast({from, (to - from) / distance}, distance, _collision.Layers);
    // The floor counts only when the ray has found no collider.
    if (!hit && _collision.Floor) {
        const float floor = Object().Position().y + *_collision.Floor * WorldSize();
        // Only downward movement hits, so a particle rising from below passes through. The hit
        // point lies above or below the end of the move, not where the path crossed the plane.
        if (to.y < floor && to.y < from.y)
            hit = RaycastHit{.HitCollider = nullptr, .Point = {to.x, floor, to.z}, .Normal = Axis::Up};
    }
    if (!hit)
        return false;

    const bool isLocal = _space == ParticleSpace::Local;
    const Vector3 point = hit->Point + hit->Normal * SurfaceGap;
    const Vector3 normal = isLocal ? Object().InverseTransformDirection(hit->Normal) : hit->Normal;
    const Vector3 along = ProjectOnPlane(particle.Velocity, normal);
    particle.Position = isLocal ? Object().InverseTransformPoint(point) : point;
    // Splits the velocity at the surface. With friction and bounce at 0.3, (2, -4, 0) on level
    // ground becomes (1.4, 1.2, 0).
    particle.Velocity = along * (1 - _collision.Friction) - (particle.Velocity - along) * _collision.Bounce;
    particle.Spin *= 1 - _collision.Friction;
    // The sweep at the end of MoveParticles then removes it within the same update.
    if (_collision.Kills)
        particle.Age = particle.Lifetime;
    return true;
}

Bounds ParticleSystem::WorldBounds() const {
    const Vector3 origin = Object().Position();
    if (_particles.empty())
        return {origin, origin};

    // Boxes the bare positions in simulation space first, then pads the transformed box by the
    // farthest reach in world units. Without particles the bounds are a single point at the
    // object.
    Bounds places{_particles.front().Position, _particles.front().Position};
    float reach = 0;
    for (const Particle& particle : _particles) {
        places.Include(particle.Position);
        reach = std::max(reach, _look.ReachOf(particle));
    }
    places = places.Transformed(SimulationToWorld());
    reach *= WorldSize();
    return {places.Min - reach, places.Max + reach};
}

void ParticleSystem::Submit(DrawList& list) {
    list.SortRoughly();
    _look.Draw(list, _particles, SimulationToWorld(), WorldSize(), SharedMaterial().Get());
}

}  // namespace throng
