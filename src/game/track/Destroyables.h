#pragma once

#include "engine/scene/Component.h"

namespace throng {

class AudioSystemUnit;
class EffectSpawner;

/// A prop that a boosted member or a button smashes.
class CollisionDestroyableObject : public Component {
public:
    void Describe(Fields& fields) override;
    void Hide();

private:
    Ref<SceneObject> _rootObject;
    Ref<EffectSpawner> _destroyEffect;
    Ref<AudioSystemUnit> _destroySound;
};

/// Marks a collider by which a boosted member smashes a prop.
class DestroyableEntity : public Component {
public:
    void Describe(Fields& fields) override;
    void Hide();

    Ref<CollisionDestroyableObject> DestroyableObject() const { return _destroyableObject; }

private:
    void OnCreate() override;

    Ref<CollisionDestroyableObject> _destroyableObject;  ///< The nearest one above, unless it is set.
};

}  // namespace throng
