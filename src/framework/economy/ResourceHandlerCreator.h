#pragma once

#include "engine/scene/SceneObject.h"

namespace throng {

/// A home, kept across scenes, for resource handlers that are components.
class ResourceHandlerCreator {
public:
    static Ref<SceneObject> HandlersRoot();

    /// Adds the handler when it is missing.
    template <class T>
    static Ref<T> GetHandler() {
        const Ref<T> handler = HandlersRoot()->GetComponent<T>();
        return handler ? handler : HandlersRoot()->AddComponent<T>();
    }
};

}  // namespace throng
