/*
 * Hands a pooled particle effect back, at once or after a delay. DestroyEffect cancels the earlier
 * request, stops the effect if asked, then calls ReturnToPool directly or through DelayManager.
 * ReturnToPool empties _effect, which turns later requests into no-ops.
 */
#include "framework/effects/SpawnedEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/core/pools/OptimizedPoolManager.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/core/time/DelayManager.h"
#include "framework/effects/ParticleGroups.h"

namespace throng {

Ref<ParticleContainer> SpawnedEffect::GetParticleContainer() const {
    return _effect ? _effect->GetComponent<ParticleContainer>() : nullptr;
}

void SpawnedEffect::DestroyEffect(float delay, bool shouldStopEffect) {
    CancelDestroy();
    if (!_effect)
        return;
    if (shouldStopEffect)
        _effect->Stop();
    // DestroyEffectImmediate arrives here with -1. Only a positive delay reaches shared_from_this
    // below, so only then must a shared_ptr own the handle.
    if (delay <= 0) {
        ReturnToPool();
        return;
    }
    // The delay keeps the handle alive, since most callers drop it at once.
    const TimeUpdateType clock = _spawnInfo.IsUnscaled ? TimeUpdateType::Unscaled : TimeUpdateType::Default;
    _pendingReturn = DelayManager::Instance()->ExecuteInTime(
        clock, delay, Bind(_effect, [self = shared_from_this()] { self->ReturnToPool(); }));
}

void SpawnedEffect::ReturnToPool() {
    // Emptied before the pool is called, so this handle cannot give the same copy back twice.
    const Ref<ParticleSystem> effect = std::exchange(_effect, nullptr);
    if (_spawnInfo.PoolType == PoolType::Optimized)
        OptimizedPoolUtils::ReturnToOptimizedPool(effect);
    else
        PoolUtils::ReturnToPool(effect->Object());
}

}  // namespace throng
