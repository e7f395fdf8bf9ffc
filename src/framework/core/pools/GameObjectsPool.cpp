/*
 * Lends out copies of an inactive template and takes them back. Initialize with an original has to
 * come first, since new instances are copied from _targetObject and a return restores its scale.
 * Resting objects can be destroyed in the meantime, so entries are tested before they are used or
 * counted.
 */
#include "framework/core/pools/GameObjectsPool.h"

#include "engine/scene/Objects.h"
#include "framework/core/scene/MonoBehaviourUtils.h"

#include <algorithm>

namespace throng {

void GameObjectsPool::Initialize(Ref<SceneObject> original) {
    _targetObject = Instantiate(original, Object());
    _targetObject->SetActive(false);
    // Instances of an earlier template are forgotten here, not destroyed.
    _availableObjects.clear();
}

void GameObjectsPool::Initialize(int count, bool whenEmpty) {
    if (whenEmpty && AvailableObjectsCount() > 0)
        return;
    // The count is added to what is resting: 3 resting and a count of 10 make 13.
    for (int made = 0; made < count; ++made)
        _availableObjects.push_back(CreateInstance());
}

Ref<SceneObject> GameObjectsPool::AvailableObject() {
    Ref<SceneObject> object;
    // The erase also runs after a live entry is found, so the object handed out leaves the list,
    // as do the dead entries before it.
    for (; !object && !_availableObjects.empty(); _availableObjects.erase(_availableObjects.begin()))
        object = _availableObjects.front();
    if (!object)
        object = CreateInstance();
    object->SetActive(true);
    return object;
}

Ref<SceneObject> GameObjectsPool::GetAvailableObject(Ref<SceneObject> root) {
    const Ref<SceneObject> object = AvailableObject();
    object->SetParent(root);
    return object;
}

void GameObjectsPool::ReturnObject(Ref<SceneObject> object) {
    if (!object || std::ranges::find(_availableObjects, object) != _availableObjects.end())
        return;
    _availableObjects.push_back(object);
    object->SetActive(false);
    object->SetParent(Object());
    object->SetLocalScale(_targetObject->LocalScale());
}

int GameObjectsPool::AvailableObjectsCount() const {
    return static_cast<int>(std::ranges::count_if(_availableObjects, [](const auto& object) { return bool(object); }));
}

Ref<SceneObject> GameObjectsPool::CreateInstance() {
    const Ref<SceneObject> object = Instantiate(_targetObject, Object());
    // PoolManager looks pools up by original name, so an instance must carry its template's name
    // to find the way back.
    object->SetName(MonoBehaviourUtils::OriginalName(*_targetObject));
    return object;
}

}  // namespace throng
