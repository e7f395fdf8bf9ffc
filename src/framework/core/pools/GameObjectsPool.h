#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace throng {

/// The resting instances of one template, kept inactive below this object and reused oldest first.
class GameObjectsPool : public Component {
public:
    void Initialize(Ref<SceneObject> original);
    /// Makes that many instances ahead of need; with `whenEmpty`, only if none is resting.
    void Initialize(int count, bool whenEmpty);

    /// An active instance, still below the pool.
    Ref<SceneObject> AvailableObject();
    /// An active instance below the root.
    Ref<SceneObject> GetAvailableObject(Ref<SceneObject> root);
    /// An object that is resting already is ignored.
    void ReturnObject(Ref<SceneObject> object);
    int AvailableObjectsCount() const;

private:
    Ref<SceneObject> CreateInstance();

    Ref<SceneObject> _targetObject;  ///< An inactive copy of the template, so that instances start inactive.
    std::vector<Ref<SceneObject>> _availableObjects;
};

}  // namespace throng
