#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace throng {

class Rigidbody;

/// A bone of a ragdoll.
class CollisionEntity : public Component {
public:
    Event<const Collision&> OnCollisionEnterEvent;

    void Describe(Fields& fields) override;
    void OnCollisionEnter(const Collision& collision) override;
    /// Takes the body and the collider of its own object, where it has none.
    void Refresh();

    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }
    Ref<Collider> GetCollider() const { return _collider; }

private:
    bool _shouldSendCollisionEvents = true;
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _collider;
};

}  // namespace throng
