/*
 * Copies an object tree in separate passes: first all objects and components, then the component
 * fields. CopyStructure notes the slot of each original beside its copy in _twins, and CloneRecord
 * gets the cloner as its context, through which CloneOf looks the copies up. The structure must be
 * complete before that, since a field may refer to any part of the tree.
 */
#include "engine/scene/internal/ObjectCloner.h"

#include "engine/scene/Engine.h"

namespace throng {

std::unique_ptr<SceneObject> ObjectCloner::Clone(const SceneObject& original) {
    ObjectCloner cloner;
    std::unique_ptr<SceneObject> root = cloner.CopyStructure(original);
    // CloneOf does a binary search by slot, so the sort must come before the first CloneRecord.
    std::ranges::sort(cloner._twins, {}, &Twin::OriginalSlot);
    for (const auto& [clone, source] : cloner._components)
        CloneRecord(*clone, *source, cloner);
    // A loop of its own, so no callback meets a copy whose fields are still unset.
    for (const auto& [clone, source] : cloner._components)
        clone->AfterFieldsSet();
    return root;
}

std::unique_ptr<SceneObject> ObjectCloner::CopyStructure(const SceneObject& original) {
    auto clone = std::make_unique<SceneObject>(original._name);
    clone->_tag = original._tag;
    clone->_layer = original._layer;
    clone->_isActiveSelf = original._isActiveSelf;
    clone->_localPosition = original._localPosition;
    clone->_localRotation = original._localRotation;
    clone->_localScale = original._localScale;
    _twins.push_back({original.Id().Slot, clone.get()});

    clone->_components.reserve(original._components.size());
    for (const auto& component : original._components) {
        Component& copy = clone->AttachComponent(component->GetTypeInfo());
        _twins.push_back({component->Id().Slot, &copy});
        _components.emplace_back(&copy, component.get());
    }
    clone->_children.reserve(original._children.size());
    for (const auto& child : original._children)
        clone->AttachChild(CopyStructure(*child));
    return clone;
}

// Null means that no object or component of the copied tree has this slot.
Tracked* ObjectCloner::CloneOf(Identity original) const {
    const auto twin = std::ranges::lower_bound(_twins, original.Slot, {}, &Twin::OriginalSlot);
    return twin != _twins.end() && twin->OriginalSlot == original.Slot ? twin->Clone : nullptr;
}

const TypeRegistry& ObjectCloner::Types() const {
    return Engine::Current().Types();
}

}  // namespace throng
