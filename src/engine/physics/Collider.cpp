/*
 * Keeps colliders in step with the physics world and turns their local settings into world shapes.
 * Changes of pose or size only note a move, while changes of trigger, layer, parent or enabled
 * state go through Reattach, which has the world refresh the collider. Shapes are computed from
 * the object's transform at each call, so nothing here goes stale when it moves.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace throng {

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isTrigger", _isTrigger);
    fields("center", _center);
    fields("material", _material);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Reattach();
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    OnShapeChanged();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return Rigidbody::AtOrAbove(Object());
}

void Collider::OnShapeChanged() {
    // Without a proxy the world holds nothing to update, and the setters simply store their
    // values.
    if (_proxy)
        EngineState<PhysicsWorld>().NoteMoved(*this);
}

void Collider::OnEnable() {
    Reattach();
}

void Collider::OnDisable() {
    Reattach();
}

void Collider::OnParentChanged() {
    Reattach();
}

void Collider::OnLayerChanged() {
    Reattach();
}

void Collider::OnPoseChanged() {
    OnShapeChanged();
}

void Collider::Reattach() {
    // The proxy test lets a collider through that has just been turned off but is still in the
    // world. One that is neither in the world nor active needs nothing.
    if (_proxy || IsActiveAndEnabled())
        EngineState<PhysicsWorld>().Refresh(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    OnShapeChanged();
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Object().TransformPoint(Center()), Object().Rotation(), _size * Object().WorldScale());
}

Bounds BoxCollider::LocalBounds() const {
    // A size may be negative on an axis, and the bounds must not be inside out.
    return Bounds::Around(Center(), glm::abs(_size));
}

void BoxCollider::FitInto(const Bounds& localBounds) {
    // The size is set first because SetCenter reports the change, so one notice covers both.
    _size = localBounds.Size();
    SetCenter(localBounds.Center());
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    OnShapeChanged();
}

Shape SphereCollider::WorldShape() const {
    const Vector3 scale = glm::abs(Object().WorldScale());
    const float radius = _radius * std::max({scale.x, scale.y, scale.z});
    // A ball is passed on as a capsule without height.
    return Shape::Capsule(Object().TransformPoint(Center()), Object().Rotation(), radius, 0);
}

Bounds SphereCollider::LocalBounds() const {
    return Bounds::Around(Center(), Vector3(2 * _radius));
}

void SphereCollider::FitInto(const Bounds& localBounds) {
    const Vector3 extents = localBounds.Extents();
    // The smallest half-size keeps the ball inside the box: a box of 4 by 2 by 6 gives a radius of
    // 1.
    _radius = std::min({extents.x, extents.y, extents.z});
    SetCenter(localBounds.Center());
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields("height", _height);
    fields("direction", _direction);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    OnShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    OnShapeChanged();
}

Shape CapsuleCollider::WorldShape() const {
    const int along = static_cast<int>(_direction);
    const Vector3 scale = glm::abs(Object().WorldScale());
    Quaternion rotation = Object().Rotation();
    // The shape runs along Y by default; a quarter turn about the forward axis lays it along X,
    // and one about the right axis along Z.
    if (_direction != CapsuleDirection::Y)
        rotation *= AngleAxis(90, _direction == CapsuleDirection::X ? Axis::Forward : Axis::Right);
    // Wraps round to the two axes across the capsule. Along Y with a scale of (1, 3, 2), the
    // radius grows by 2 and the height by 3.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return Shape::Capsule(Object().TransformPoint(Center()), rotation, radius, _height * scale[along]);
}

Bounds CapsuleCollider::LocalBounds() const {
    Vector3 size(2 * _radius);
    // A height below the diameter still leaves a ball: radius 1 and height 1 give 2.
    size[static_cast<int>(_direction)] = std::max(_height, 2 * _radius);
    return Bounds::Around(Center(), size);
}

void CapsuleCollider::FitInto(const Bounds& localBounds) {
    const Vector3 extents = localBounds.Extents();
    _radius = std::min({extents.x, extents.y, extents.z});
    _height = 2 * extents[static_cast<int>(_direction)];
    SetCenter(localBounds.Center());
}

}  // namespace throng
