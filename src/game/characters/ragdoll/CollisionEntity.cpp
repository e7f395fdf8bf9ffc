/*
 * Passes a bone's collisions on to the listeners of its event, unless its switch for sending them
 * is off, and looks up the body and the collider through which the ragdoll controller moves the
 * bone.
 */
#include "game/characters/ragdoll/CollisionEntity.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace throng {

void CollisionEntity::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("shouldSendCollisionEvents", _shouldSendCollisionEvents);
    fields("rigidbody", _rigidbody);
    fields("collider", _collider);
}

void CollisionEntity::OnCollisionEnter(const Collision& collision) {
    if (_shouldSendCollisionEvents)
        OnCollisionEnterEvent.Raise(collision);
}

void CollisionEntity::Refresh() {
    if (!_rigidbody)
        _rigidbody = GetComponent<Rigidbody>();
    if (!_collider)
        _collider = GetComponent<Collider>();
}

}  // namespace throng
