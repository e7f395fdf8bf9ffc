/*
 * Keeps one GameObjectsPool per original name and sends requests and returns to it. PoolForObject
 * is the common path: it finds the pool or makes one below this object. Since instances carry
 * their template's name, a return needs nothing but the instance.
 */
#include "framework/core/pools/PoolManager.h"

#include "framework/core/pools/PoolErrors.h"
#include "framework/core/scene/MonoBehaviourUtils.h"

namespace throng {

Ref<SceneObject> PoolManager::GetFromPool(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                                          Ref<SceneObject> parent) {
    const Ref<SceneObject> object = PoolForObject(original)->AvailableObject();
    object->SetPositionAndRotation(position, rotation);
    object->SetParent(parent);
    return object;
}

Ref<SceneObject> PoolManager::GetFromPool(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return GetFromPool(original, Vector3(), Quaternion(), parent);
}

void PoolManager::ReturnToPool(Ref<SceneObject> object) {
    if (object)
        PoolForObject(object, /*errorOnCreate=*/true)->ReturnObject(object);
}

void PoolManager::InitializePoolForObject(Ref<SceneObject> original, int count, bool whenEmpty) {
    PoolForObject(original)->Initialize(count, whenEmpty);
}

Ref<GameObjectsPool> PoolManager::PoolForObject(Ref<SceneObject> object, bool errorOnCreate) {
    const std::string name = MonoBehaviourUtils::OriginalName(*object);
    // Indexing adds an empty entry for a new name, and the reference lets the assignment below
    // fill it in place.
    Ref<GameObjectsPool>& pool = _objectsPools[name];
    if (pool)
        return pool;
    // The error does not stop the return: a pool is made from the object, which then comes to rest
    // in it.
    if (errorOnCreate)
        LogReturnWithoutPool(name);
    pool = CreateObject(name + "Pool", Object())->AddComponent<GameObjectsPool>();
    pool->Initialize(object);
    return pool;
}

}  // namespace throng
