/*
 * Stores an object's pose as local values and works out its world matrix and rotation only when
 * they are asked for. World setters convert their argument into the parent's terms and go through
 * the local setters, which mark the pose stale when a value really changes. Staleness spreads down
 * to the children, while a refresh pulls from the parent upwards. World scale is not cached but
 * multiplied up the chain on each call.
 */
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace throng {

namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position)
        MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkPoseStale();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkPoseStale();
}

Quaternion SceneObject::Rotation() const {
    if (_isPoseStale)
        RefreshPose();
    return _worldRotation;
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // The conjugate undoes the parent's rotation only at unit length, so the result is normalized
    // to keep rounding from building up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetWorldScale(Vector3 scale) {
    // Worked out per axis: with (2, 0, 4) inherited and (6, 5, 2) wanted, x becomes 3, z becomes
    // 0.5 and y keeps its local scale.
    const Vector3 inherited = _parent ? _parent->WorldScale() : Vector3(1);
    // Under a parent that is scaled to nothing any local scale is right; keeping it lets the object come back.
    SetLocalScale(glm::mix(DivideOrZero(scale, inherited), _localScale, glm::equal(inherited, Vector3(0))));
}

void SceneObject::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vector3 target, Vector3 up) {
    const Vector3 direction = Normalized(target - Position());
    // A zero direction, as for a target at the object's own position, leaves the rotation as it
    // was.
    if (direction != Vector3(0))
        SetRotation(LookRotation(direction, up));
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Move, rotation and scale are undone in that order, after those of the ancestors. An axis
    // scaled to 0 gives 0 instead of a division by zero.
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::MarkPoseStale() {
    // Refreshing a child refreshes its parent too, so below a stale object everything is stale
    // already and the walk can end.
    if (std::exchange(_isPoseStale, true))
        return;
    if (_poseWatchers > 0) {
        for (const auto& component : _components) {
            if (component->_watchesPose)
                component->OnPoseChanged();
        }
    }
    // A child sets this flag when it refreshes. While it is off, no child needs to be told, which
    // spares the walk.
    if (!std::exchange(_mayHaveFreshChild, false))
        return;
    for (const auto& child : _children)
        child->MarkPoseStale();
}

void SceneObject::RefreshPose() const {
    _localToWorld = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        // Reading the parent's field directly relies on the LocalToWorld call before it having
        // brought the parent up to date.
        _worldRotation = _parent->_worldRotation * _localRotation;
        _parent->_mayHaveFreshChild = true;
    }
    _isPoseStale = false;
}

}  // namespace throng
