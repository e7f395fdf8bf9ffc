#pragma once

#include "engine/base/Event.h"
#include "framework/skins/looks/CharacterSkinControllerBase.h"

#include <vector>

namespace throng {

/// A component of an attached template that wants to know when it is attached and detached.
class ICreatingSkinObject : public IFullInititable {};

/// An attachment slot of a model, and the objects that are in it.
class ObjectSkinContainerInfo {
public:
    Event<SceneObject&> OnSkinRemoving;
    throng::SkinType SkinType = throng::SkinType::None;
    std::vector<Ref<SceneObject>> SkinPoint;  ///< Each point gets a copy.

    void Describe(Fields& fields);

    void AddCreated(SceneObject& object);
    void RemoveAll(bool shouldDestroy, bool isDestroyImmediate);
    void ClearAll(bool isDestroyImmediate) { RemoveAll(true, isDestroyImmediate); }
    /// Forgets the objects and leaves them in the scene.
    void Dispose() { RemoveAll(false, true); }

    const std::vector<Ref<SceneObject>>& CreatedObjects() const { return _createdObjects; }

private:
    std::vector<Ref<SceneObject>> _createdObjects;
};

/// Attaches hats, cloaks and the like to a model's slots.
class CharacterObjectsSkinController : public CharacterSkinControllerBase {
public:
    Event<ObjectSkinContainerInfo&> OnSkinContainerChanged;

    void Describe(Fields& fields) override;
    void Dispose() override;
    /// Slots that the look does not name keep what they hold.
    void SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) override;
    /// Replaces what the slot holds. Gives the slot, or null if there is none or no template.
    ObjectSkinContainerInfo* SetSkin(SkinType type, Ref<SceneObject> original,
                                     const Action<SceneObject&>& createCallback = nullptr);

    /// Empties the slots that the elements name.
    void Clear(const std::vector<ObjectSkinElement>& elements);
    /// Raises no event.
    void ClearSkinForType(SkinType type);
    void ClearAll(bool isDestroyImmediate);

    /// The first slot of that type, or null.
    ObjectSkinContainerInfo* SkinElementForType(SkinType type);

private:
    std::vector<ObjectSkinContainerInfo> _skinContainers;
};

}  // namespace throng
