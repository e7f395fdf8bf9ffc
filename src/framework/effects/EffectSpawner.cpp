/*
 * Prepares scene-placed effects for pooling and plays effect assets at a given spot. Both rest on
 * the same EffectSpawnInfo.
 */
#include "framework/effects/EffectSpawner.h"

#include "engine/particles/ParticleSystem.h"

namespace throng {

void EffectSpawner::Describe(Fields& fields) {
    Component::Describe(fields);
    Info.Describe(fields);
    fields("poolInitializeInfo", _poolInitializeInfo);
}

void EffectSpawner::Preload(bool isForce) {
    if (!Info.SourceEffect)
        return;
    // The pool's object is taken from the effect itself, overriding what the data gave.
    _poolInitializeInfo.PoolObject = Info.SourceEffect->Object();
    PoolUtils::Initialize(_poolInitializeInfo, isForce);
}

void EffectSpawner::OnCreate() {
    // A source that is placed in the scene only marks the spot; its copies do the playing.
    if (Info.SourceEffect && Info.SourceEffect->Object().Parent())
        Info.SourceEffect->Object().SetActive(false);
    Preload(false);
}

std::shared_ptr<SpawnedEffect> ScriptableEffectSpawner::Spawn(Vector3 position, Quaternion rotation,
                                                              Ref<SceneObject> parent) const {
    // The shared spawn chooses its own place, so the requested position and rotation are applied
    // afterwards. With no source effect it returns null.
    std::shared_ptr<SpawnedEffect> spawned = EffectsUtils::Spawn(_spawnInfo, parent);
    if (spawned)
        spawned->Effect()->Object().SetPositionAndRotation(position, rotation);
    return spawned;
}

}  // namespace throng
