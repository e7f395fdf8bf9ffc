#pragma once

#include "engine/device/Haptics.h"
#include "framework/economy/panels/CurrencyAnimationControllerBase.h"

namespace throng {

class AudioSystemUnit;
class EffectSpawner;
class ParticleHoming;
class ParticleSystem;

/// Names the parts of a template whose particles fly to a currency panel.
class CurrencyParticle : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<ParticleHoming> GetParticleHoming() const { return _particleHoming; }
    Ref<ParticleSystem> MainParticle() const { return _mainParticle; }

private:
    Ref<ParticleHoming> _particleHoming;
    Ref<ParticleSystem> _mainParticle;
};

/// Which particles fly to a panel, and how their arrival sounds and feels.
class CurrencyParticleAnimationSettings : public CurrencyAnimationSettingsBase {
public:
    Ref<CurrencyParticle> Particle;
    Ref<AudioSystemUnit> CollideSound;
    HapticType CollideImpactFeedback = HapticType::None;

    void Describe(Fields& fields) override;
};

/// Carries currency to a panel as one burst of homing particles. A particle arrives when it dies.
class CurrencyParticleAnimationController : public CurrencyAnimationControllerBase {
public:
    void Describe(Fields& fields) override;
    void Play(CurrencyAnimationSpawnInfo info, Action<> animationCallback, Action<> firstCollideCallback) override;

private:
    Ref<CurrencyParticleAnimationSettings> Settings() const;
    /// Null, with an error, when the data gives nothing to steer.
    Ref<ParticleSystem> SpawnEffect(const CurrencyAnimationSpawnInfo& info) const;
    void Arrive();

    Ref<EffectSpawner> _particleSpawner;
};

}  // namespace throng
