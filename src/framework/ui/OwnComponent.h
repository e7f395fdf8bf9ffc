#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// A field that data may leave out, to mean the component of that class on the owner's own object.
/// Unlike a look-up in OnCreate, this works before the object has ever been active.
template <class T>
Ref<T> OrOwn(const Ref<T>& field, const Component& owner) {
    return field ? field : owner.GetComponent<T>();
}

template <class T>
Ref<T> GetOrAddComponent(SceneObject& object) {
    const Ref<T> found = object.GetComponent<T>();
    return found ? found : object.AddComponent<T>();
}

/// As OrOwn, for a component that needs no data and so is added when it is missing.
template <class T>
Ref<T> OrOwnAdded(const Ref<T>& field, const Component& owner) {
    return field ? field : GetOrAddComponent<T>(owner.Object());
}

}  // namespace throng
