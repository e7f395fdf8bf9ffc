#pragma once

#include "engine/scene/Component.h"

namespace throng {

class ParticleSystem;

/// Names the layers of an effect that take a tint. With none named in data, it is all of them.
class ParticleContainer : public Component {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    const std::vector<Ref<ParticleSystem>>& Particles() const { return _particles; }

private:
    std::vector<Ref<ParticleSystem>> _particles;
};

/// Particle systems that are played in place, together.
class Effect : public Component {
public:
    void Describe(Fields& fields) override;
    void Replay();
    /// Takes the active particle systems at and below its object.
    void ReloadParticleSystems();

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// A celebration that any code can switch on.
class CompleteParticles : public Component {
public:
    /// The one that was created last.
    static Ref<CompleteParticles> Instance();

    void Describe(Fields& fields) override;
    void SetActiveParticles(bool isEnable);

private:
    void OnCreate() override;

    Ref<ParticleSystem> _particle;
};

}  // namespace throng
