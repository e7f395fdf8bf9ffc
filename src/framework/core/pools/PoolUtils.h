#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// A pool to fill while the game loads.
struct PoolInitializeInfo {
    bool ShouldInitializeFromPool = false;
    int PoolInitializeCount = 10;
    bool InitializeWhenEmpty = true;  ///< Fill it only if it holds nothing.
    Ref<SceneObject> PoolObject;

    static PoolInitializeInfo Default() { return {}; }

    void Describe(Fields& fields);
};

/// The everyday uses of PoolManager.
namespace PoolUtils {

Ref<SceneObject> GetFromPool(Ref<SceneObject> original);
void ReturnToPool(Ref<SceneObject> object);
/// Fills the pool if the record asks for it, or if forced.
void Initialize(const PoolInitializeInfo& info, bool isForce = false);

}  // namespace PoolUtils

}  // namespace throng
