/*
 * Makes an object follow a target by copying its world position, rotation or both on each Refresh.
 * Without a current target the pose stays as it was.
 */
#include "framework/effects/behaviours/AttachedGameObject.h"

namespace throng {

void AttachedGameObject::Describe(Fields& fields) {
    HubUpdatedComponent::Describe(fields);
    fields("target", _target);
    fields("shouldAttachPosition", _shouldAttachPosition);
    fields("shouldAttachRotation", _shouldAttachRotation);
}

void AttachedGameObject::Refresh() {
    if (!_currentTarget)
        return;
    if (_shouldAttachPosition)
        Object().SetPosition(_currentTarget->Position());
    if (_shouldAttachRotation)
        Object().SetRotation(_currentTarget->Rotation());
}

void AttachedGameObject::OnEnable() {
    // Replaces a target given to SetTarget earlier, before the base class's own enabling runs.
    SetTarget(_target);
    HubUpdatedComponent::OnEnable();
}

}  // namespace throng
