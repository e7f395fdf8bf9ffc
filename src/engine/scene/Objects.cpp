/*
 * Free functions for making, cloning, finding and destroying objects, nearly all of which hand
 * their work to the current engine's scene manager. New objects and clones are complete before the
 * manager attaches them. Delayed destruction only queues its target, while the immediate forms
 * destroy it within the call.
 */
#include "engine/scene/Objects.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/internal/ObjectCloner.h"

namespace throng {

namespace {

std::unique_ptr<SceneObject> NamedClone(const SceneObject& original) {
    std::unique_ptr<SceneObject> clone = ObjectCloner::Clone(original);
    // The suffix is added to the original's current name, so cloning "Gate(Clone)" gives
    // "Gate(Clone)(Clone)".
    clone->SetName(original.Name() + "(Clone)");
    return clone;
}

Ref<SceneObject> FindActive(SceneObject& object, std::string_view name) {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!object.IsActive())
        return nullptr;
    Ref<SceneObject> found = object.Name() == name ? &object : nullptr;
    for (int i = 0; !found && i < object.ChildCount(); ++i)
        found = FindActive(object.Child(i), name);
    return found;
}

}  // namespace

Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent) {
    return Scenes().Add(std::make_unique<SceneObject>(std::move(name)), parent);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return Scenes().Add(NamedClone(*original), parent);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                             Ref<SceneObject> parent) {
    return Scenes().Add(NamedClone(*original), parent, SceneManager::Pose{position, rotation});
}

void Destroy(Ref<SceneObject> object, float delay) {
    Scenes().Schedule(object, delay);
}

void DestroyComponent(Ref<Component> component, float delay) {
    Scenes().Schedule(component, delay);
}

void DestroyImmediate(Ref<SceneObject> object) {
    // The manager takes a reference, so a null target has to stop here.
    if (object)
        Scenes().DestroyNow(*object);
}

void DestroyComponentImmediate(Ref<Component> component) {
    if (component)
        Scenes().DestroyNow(*component);
}

void KeepAcrossScenes(SceneObject& object) {
    Scenes().Keep(object);
}

Ref<SceneObject> FindObject(std::string_view name) {
    // Depth first, root by root: a match deep in the first root wins over the second root itself.
    for (const Ref<SceneObject>& root : RootObjects()) {
        if (const Ref<SceneObject> found = FindActive(*root, name))
            return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> RootObjects() {
    return Scenes().Roots();
}

}  // namespace throng
