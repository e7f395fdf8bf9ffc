/*
 * Plays and stops groups of particle systems, and finds them through the object when no list is
 * given or a reload is asked for. The celebration is reached through one shared slot that OnCreate
 * fills and Instance reads, so a CompleteParticles must have been created before Instance is of
 * use.
 */
#include "framework/effects/ParticleGroups.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Engine.h"

namespace throng {

void ParticleContainer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("particles", _particles);
}

// A list given in data is kept as it is; the search runs only for an empty one.
void ParticleContainer::AfterFieldsSet() {
    if (_particles.empty())
        _particles = Object().GetComponentsInChildren<ParticleSystem>();
}

void Effect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("particleSystems", _particleSystems);
}

void Effect::Replay() {
    for (const Ref<ParticleSystem>& particles : _particleSystems) {
        particles->Stop();
        particles->Play();
    }
}

void Effect::ReloadParticleSystems() {
    _particleSystems = Object().GetComponentsInChildren<ParticleSystem>();
}

Ref<CompleteParticles> CompleteParticles::Instance() {
    return EngineState<Ref<CompleteParticles>>();
}

void CompleteParticles::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("particle", _particle);
}

// Does nothing in either direction when data names no particle system.
void CompleteParticles::SetActiveParticles(bool isEnable) {
    if (_particle && isEnable)
        _particle->Play();
    else if (_particle)
        _particle->Stop();
}

void CompleteParticles::OnCreate() {
    EngineState<Ref<CompleteParticles>>() = this;
}

}  // namespace throng
