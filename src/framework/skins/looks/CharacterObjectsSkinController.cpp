/*
 * Fills and empties the attachment slots of a model with copies of template objects. A look enters
 * through SetSkin, which picks the elements of an ObjectSkinInfo and gives each to the overload
 * that finds a slot, clears it and puts one copy at each of its points. The slots keep the list of
 * what was created, and every removal goes through RemoveAll.
 */
#include "framework/skins/looks/CharacterObjectsSkinController.h"

#include "engine/scene/Objects.h"

#include <algorithm>
#include <utility>

namespace throng {

void ObjectSkinContainerInfo::Describe(Fields& fields) {
    fields("skinType", SkinType);
    fields("skinPoint", SkinPoint);
    // Listed so that the clone of a dressed model knows what it wears.
    fields("createdObjects", _createdObjects);
}

void ObjectSkinContainerInfo::AddCreated(SceneObject& object) {
    // A listener is initialised before its object enters the list, so CreatedObjects does not show
    // the object yet at that moment.
    if (const auto listener = object.GetComponent<ICreatingSkinObject>())
        listener->Initialize();
    _createdObjects.emplace_back(object);
}

void ObjectSkinContainerInfo::RemoveAll(bool shouldDestroy, bool isDestroyImmediate) {
    // The list is swapped for an empty one first, so a handler that reads or adds to it during the
    // loop does not disturb the iteration.
    for (const Ref<SceneObject>& object : std::exchange(_createdObjects, {})) {
        if (!object)
            continue;
        // The event and the listener's Dispose come before any destruction, while the object can
        // still be used. They also run when the object is only being forgotten.
        OnSkinRemoving.Raise(*object);
        if (const auto listener = object->GetComponent<ICreatingSkinObject>())
            listener->Dispose();
        if (shouldDestroy && isDestroyImmediate)
            DestroyImmediate(object);
        else if (shouldDestroy)
            Destroy(object);
    }
}

void CharacterObjectsSkinController::Describe(Fields& fields) {
    CharacterSkinControllerBase::Describe(fields);
    fields("skinContainers", _skinContainers);
}

void CharacterObjectsSkinController::Dispose() {
    CharacterSkinControllerBase::Dispose();
    for (ObjectSkinContainerInfo& slot : _skinContainers)
        slot.Dispose();
}

void CharacterObjectsSkinController::SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    if (const auto look = skinInfo.As<ObjectSkinInfo>()) {
        // Elements are applied in order, so of two with the same type the later one replaces the
        // first.
        for (const ObjectSkinElement& element : look->SkinElements)
            SetSkin(element.Type, element.Template);
    }
}

ObjectSkinContainerInfo* CharacterObjectsSkinController::SetSkin(SkinType type, Ref<SceneObject> original,
                                                                 const Action<SceneObject&>& createCallback) {
    ObjectSkinContainerInfo* slot = SkinElementForType(type);
    if (!slot)
        return nullptr;
    // Clearing precedes the template check, which is how an element without a template empties its
    // slot.
    slot->ClearAll(true);
    if (!original)
        return nullptr;
    for (const Ref<SceneObject>& point : slot->SkinPoint) {
        const Ref<SceneObject> copy = Instantiate(original, point);
        // The callback sees the copy already placed at its point but before its listener is
        // initialised. With two points it runs twice, while the change event below is raised once.
        createCallback(*copy);
        slot->AddCreated(*copy);
    }
    OnSkinContainerChanged.Raise(*slot);
    return slot;
}

void CharacterObjectsSkinController::Clear(const std::vector<ObjectSkinElement>& elements) {
    for (ObjectSkinContainerInfo& slot : _skinContainers) {
        // Only the types of the elements count here, not their templates. Every slot of a named
        // type is emptied, whereas SetSkin fills just the first.
        if (std::ranges::find(elements, slot.SkinType, &ObjectSkinElement::Type) == elements.end())
            continue;
        slot.ClearAll(true);
        OnSkinContainerChanged.Raise(slot);
    }
}

void CharacterObjectsSkinController::ClearSkinForType(SkinType type) {
    for (ObjectSkinContainerInfo& slot : _skinContainers) {
        if (slot.SkinType == type)
            slot.ClearAll(true);
    }
}

void CharacterObjectsSkinController::ClearAll(bool isDestroyImmediate) {
    for (ObjectSkinContainerInfo& slot : _skinContainers) {
        slot.ClearAll(isDestroyImmediate);
        OnSkinContainerChanged.Raise(slot);
    }
}

ObjectSkinContainerInfo* CharacterObjectsSkinController::SkinElementForType(SkinType type) {
    const auto found = std::ranges::find(_skinContainers, type, &ObjectSkinContainerInfo::SkinType);
    // The pointer leads into the vector itself, so it holds only while the vector is not resized.
    return found == _skinContainers.end() ? nullptr : &*found;
}

}  // namespace throng
