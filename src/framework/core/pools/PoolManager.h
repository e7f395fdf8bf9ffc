#pragma once

#include "framework/core/pools/GameObjectsPool.h"
#include "framework/core/singletons/SingletonMonoBehaviour.h"

#include <map>
#include <string>

namespace throng {

/// Keeps a pool for each template, found by name: templates that are pooled need names of their own.
class PoolManager : public SingletonMonoBehaviourAutoCreate<PoolManager> {
public:
    /// An active instance at that world pose.
    Ref<SceneObject> GetFromPool(Ref<SceneObject> original, Vector3 position = {}, Quaternion rotation = {},
                                 Ref<SceneObject> parent = nullptr);
    Ref<SceneObject> GetFromPool(Ref<SceneObject> original, Ref<SceneObject> parent);
    /// A destroyed object, and one that is in its pool already, are ignored.
    void ReturnToPool(Ref<SceneObject> object);

    void InitializePoolForObject(Ref<SceneObject> original, int count, bool whenEmpty);
    /// Makes the pool, with the object as its template, if there is none.
    Ref<GameObjectsPool> PoolForObject(Ref<SceneObject> object, bool errorOnCreate = false);

private:
    std::map<std::string, Ref<GameObjectsPool>> _objectsPools;
};

}  // namespace throng
