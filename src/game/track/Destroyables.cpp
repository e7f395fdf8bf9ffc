/*
 * Smashes a prop in one go: effect, sound, then the root object switched off. A collider's
 * component only passes the call on, so several colliders can share one prop.
 */
#include "game/track/Destroyables.h"

#include "framework/audio/SfxAudioSystem.h"
#include "framework/effects/EffectSpawner.h"

namespace throng {

void CollisionDestroyableObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rootObject", _rootObject);
    fields("destroyEffect", _destroyEffect);
    fields("destroySound", _destroySound);
}

void CollisionDestroyableObject::Hide() {
    EffectsUtils::Spawn(_destroyEffect);
    SfxAudioSystem::Instance()->Play(_destroySound);
    // The root is switched off rather than destroyed, so references to the prop stay valid.
    _rootObject->SetActive(false);
}

void DestroyableEntity::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("destroyableObject", _destroyableObject);
}

void DestroyableEntity::OnCreate() {
    if (!_destroyableObject)
        _destroyableObject = Object().GetComponentInParent<CollisionDestroyableObject>();
}

void DestroyableEntity::Hide() {
    _destroyableObject->Hide();
}

}  // namespace throng
