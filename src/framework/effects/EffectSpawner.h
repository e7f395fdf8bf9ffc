#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/effects/EffectsManager.h"

namespace throng {

/// Marks where an effect plays. In data, the keys of its EffectSpawnInfo are its own.
class EffectSpawner : public Component {
public:
    EffectSpawnInfo Info;

    void Describe(Fields& fields) override;
    /// Fills the effect's pool, if the data asks for that or it is forced.
    void Preload(bool isForce);

private:
    void OnCreate() override;

    PoolInitializeInfo _poolInitializeInfo;
};

/// An effect as an asset, to be played anywhere.
class ScriptableEffectSpawner : public Asset {
public:
    void Describe(Fields& fields) override { _spawnInfo.Describe(fields); }

    const EffectSpawnInfo& SpawnInfo() const { return _spawnInfo; }
    std::shared_ptr<SpawnedEffect> Spawn(Vector3 position, Quaternion rotation,
                                         Ref<SceneObject> parent = nullptr) const;

private:
    EffectSpawnInfo _spawnInfo;
};

}  // namespace throng
