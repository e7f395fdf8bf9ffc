#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/effects/SpawnedEffect.h"

namespace throng {

class EffectSpawner;
class SceneObject;

/// Plays pooled copies of particle effects.
class EffectsManager : public Singleton<EffectsManager> {
public:
    void Initialize() override;

    /// Null when the record names no effect.
    std::shared_ptr<SpawnedEffect> PlayEffect(const EffectSpawnInfo& info, Ref<SceneObject> spawnTransform);
    /// Gives no handle, and so allocates nothing: for what a whole crowd plays all the time.
    void PlayAndForget(const EffectSpawnInfo& info, Ref<SceneObject> spawnTransform);
    void DestroyEffect(SpawnedEffect& effect) { effect.DestroyEffectImmediate(false); }
    /// Where effects go that do not follow their spawner.
    Ref<SceneObject> DefaultTransform() const;

private:
    struct ForgottenEffect {
        SpawnedEffect Effect;
        double EndTime = 0;  ///< On the effect's own clock.
    };

    Ref<ParticleSystem> PlayCopy(const EffectSpawnInfo& info, Ref<SceneObject> spawnTransform) const;
    void ReturnEndedEffects();

    std::vector<ForgottenEffect> _forgottenEffects;
};

namespace EffectsUtils {

/// Plays at the spawner's own object. Null when there is no spawner, or it names no effect.
std::shared_ptr<SpawnedEffect> Spawn(Ref<EffectSpawner> spawner);
std::shared_ptr<SpawnedEffect> Spawn(const EffectSpawnInfo& info, Ref<SceneObject> spawnTransform);

}  // namespace EffectsUtils

}  // namespace throng
