/*
 * Plays pooled copies of particle systems. PlayEffect hands the caller a handle, while
 * PlayAndForget keeps the record here and a per-frame check returns the copy when its time is up.
 * Both go through PlayCopy, which places, scales and restarts the copy.
 */
#include "framework/effects/EffectsManager.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/core/pools/OptimizedPoolManager.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/levels/GameContainer.h"

namespace throng {

namespace {

// A source with a parent is placed in the scene, so its own position and parent win over
// spawnTransform. A source without one is a template and needs a non-null spawnTransform, which
// PlayCopy ensures.
Ref<ParticleSystem> TakeCopy(const EffectSpawnInfo& info, Ref<SceneObject> spawnTransform) {
    SceneObject& source = info.SourceEffect->Object();
    const Ref<SceneObject> parent = source.Parent() ? source.Parent() : spawnTransform;
    const SceneObject& place = source.Parent() ? source : *spawnTransform;
    if (info.PoolType == PoolType::Optimized) {
        return OptimizedPoolUtils::GetFromOptimizedPool(info.SourceEffect, place.Position(), place.Rotation(),
                                                        info.OptimizedPoolTargetType);
    }
    return PoolManager::Instance()
        ->GetFromPool(source, place.Position(), place.Rotation(), parent)
        ->GetComponent<ParticleSystem>();
}

// The end time and the later test against it must use the same clock, so both come from here.
double NowFor(const EffectSpawnInfo& info) {
    return info.IsUnscaled ? Time::RealNow() : Time::Now();
}

}  // namespace

// Without this subscription, effects played through PlayAndForget would not be returned.
void EffectsManager::Initialize() {
    MainGameMonoBehavour::Instance()->UpdateEvent += Bind(this, &EffectsManager::ReturnEndedEffects);
}

Ref<ParticleSystem> EffectsManager::PlayCopy(const EffectSpawnInfo& info, Ref<SceneObject> spawnTransform) const {
    const Ref<ParticleSystem> copy = TakeCopy(info, spawnTransform ? spawnTransform : DefaultTransform());
    const SceneObject& source = info.SourceEffect->Object();
    if (!info.UseSourceTransform)
        copy->Object().SetParent(DefaultTransform());
    // A copy moved to the default root loses its source's parent, so the world scale stands in for
    // the local one. With a source scaled 2 under a parent scaled 3, the copy gets 6 instead of 2,
    // before ScaleMultiplier.
    copy->Object().SetLocalScale((info.UseSourceTransform ? source.LocalScale() : source.WorldScale()) *
                                 info.ScaleMultiplier);
    copy->Object().SetActive(true);
    copy->Clear();
    copy->Play();
    return copy;
}

std::shared_ptr<SpawnedEffect> EffectsManager::PlayEffect(const EffectSpawnInfo& info,
                                                          Ref<SceneObject> spawnTransform) {
    if (!info.SourceEffect)
        return nullptr;
    auto handle = std::make_shared<SpawnedEffect>(PlayCopy(info, spawnTransform), info);
    if (info.ShouldAutoDestroy)
        handle->DestroyEffect(false);
    return handle;
}

void EffectsManager::PlayAndForget(const EffectSpawnInfo& info, Ref<SceneObject> spawnTransform) {
    if (!info.SourceEffect)
        return;
    const Ref<ParticleSystem> copy = PlayCopy(info, spawnTransform);
    // Played at time 12 with a LifeTime of 5, the copy is due at 17. Without ShouldAutoDestroy no
    // record is kept, and the copy is not returned from here.
    if (info.ShouldAutoDestroy)
        _forgottenEffects.push_back({SpawnedEffect(copy, info), NowFor(info) + info.LifeTime});
}

void EffectsManager::ReturnEndedEffects() {
    // By index, because switching a copy off may play another effect.
    for (std::size_t index = 0; index < _forgottenEffects.size(); ++index) {
        ForgottenEffect& forgotten = _forgottenEffects[index];
        if (NowFor(forgotten.Effect.SpawnInfo()) >= forgotten.EndTime)
            DestroyEffect(forgotten.Effect);
    }
    // Removal waits until the loop is over, so indices stay valid while it runs. Records whose
    // effect is null are dropped.
    std::erase_if(_forgottenEffects, [](const ForgottenEffect& forgotten) { return !forgotten.Effect.Effect(); });
}

Ref<SceneObject> EffectsManager::DefaultTransform() const {
    // Falls back to the pool manager's object when there is no game container or it has no root.
    const Ref<SceneObject> root =
        GameContainer::HasInstance() ? GameContainer::Instance()->DefaultSpawnObjectsRoot() : nullptr;
    return root ? root : Ref(PoolManager::Instance()->Object());
}

std::shared_ptr<SpawnedEffect> EffectsUtils::Spawn(Ref<EffectSpawner> spawner) {
    // The spawner's own object serves as the spawn transform, used when the source has no parent.
    return spawner ? Spawn(spawner->Info, spawner->Object()) : nullptr;
}

std::shared_ptr<SpawnedEffect> EffectsUtils::Spawn(const EffectSpawnInfo& info, Ref<SceneObject> spawnTransform) {
    return EffectsManager::Instance().PlayEffect(info, spawnTransform);
}

}  // namespace throng
