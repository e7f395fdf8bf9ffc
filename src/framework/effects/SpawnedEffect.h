#pragma once

#include "engine/scene/Routine.h"
#include "framework/effects/EffectSpawnInfo.h"

namespace throng {

class ParticleContainer;

/// One play of a pooled effect. Once the copy has gone back to its pool the handle no longer touches it.
class SpawnedEffect : public std::enable_shared_from_this<SpawnedEffect> {
public:
    SpawnedEffect(Ref<ParticleSystem> effect, EffectSpawnInfo spawnInfo) : _effect(effect), _spawnInfo(spawnInfo) {}

    /// Null once it has been handed back.
    Ref<ParticleSystem> Effect() const { return _effect; }
    Ref<ParticleContainer> GetParticleContainer() const;
    const EffectSpawnInfo& SpawnInfo() const { return _spawnInfo; }

    // Each request to hand the copy back replaces the one before.
    void DestroyEffect(bool shouldStopEffect) { DestroyEffect(_spawnInfo.LifeTime, shouldStopEffect); }
    void DestroyEffect(float delay, bool shouldStopEffect);
    void DestroyEffectImmediate(bool shouldStopEffect) { DestroyEffect(-1, shouldStopEffect); }
    void CancelDestroy() { _pendingReturn.Stop(); }

private:
    void ReturnToPool();

    Ref<ParticleSystem> _effect;
    EffectSpawnInfo _spawnInfo;
    RoutineHandle _pendingReturn;
};

}  // namespace throng
