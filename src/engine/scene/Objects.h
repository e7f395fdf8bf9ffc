#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// An empty, active object under the parent, or at the root of the active scene.
Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = nullptr);

/// Clones a template or a live object with its local pose and described fields. References inside it point into the
/// clone, and the name gets "(Clone)".
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
/// The world pose is set before any callback runs.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent = nullptr);

/// Clones a component's object, placed as above, and gives the clone's component of that class.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, Placement&&... placement) {
    return Instantiate(original->Object(), std::forward<Placement>(placement)...)->template GetComponent<T>();
}

// Destruction takes place at the end of the frame, or of the first frame after the delay in scaled seconds. Until then
// the target lives and works. A null or already doomed target is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);
/// Only the component goes; its object stays.
void DestroyComponent(Ref<Component> component, float delay = 0);

// The callbacks run and every Ref reads null at once. The memory still lasts to the end of the frame.
void DestroyImmediate(Ref<SceneObject> object);
void DestroyComponentImmediate(Ref<Component> component);

/// Moves the object's root out of its scene, so that it survives the scene's unloading.
void KeepAcrossScenes(SceneObject& object);

/// The first active object of that name in any scene.
Ref<SceneObject> FindObject(std::string_view name);
/// The root objects of all scenes, those kept across scenes last.
std::vector<Ref<SceneObject>> RootObjects();

/// Walks every scene, so it is not for each frame.
template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (inactive == Inactive::Include || root->IsActive())
            std::ranges::copy(root->GetComponentsInChildren<T>(inactive), std::back_inserter(found));
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindComponents<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace throng
