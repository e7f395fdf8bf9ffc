/*
 * Follows a target's pose, spins objects, smooths pose jumps and caps the speed of bodies. The
 * smoother depends on call order: Interpolate records the poses now shown, other code then changes
 * them, and LateUpdate blends towards the change until the time is up and it disables itself.
 */
#include "framework/effects/behaviours/MotionBehaviours.h"

#include "engine/physics/Rigidbody.h"
#include "framework/core/scene/MonoBehaviourUtils.h"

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
    SetTarget(_target);
    HubUpdatedComponent::OnEnable();
}

void RotatableGameObject::Describe(Fields& fields) {
    HubUpdatedComponent::Describe(fields);
    fields("rotateVector", _rotateVector);
    fields("spaceType", _spaceType);
}

// With a rate of (0, 90, 0) and a deltaTime of 0.5 the turn is 45 degrees about y. World puts the
// turn on the left, about the world's axes; Local puts it on the right, about the object's own.
void RotatableGameObject::Rotate(float deltaTime) {
    const Quaternion turn = FromEuler(_rotateVector * deltaTime);
    if (_spaceType == SpaceType::World)
        Object().SetRotation(turn * Object().Rotation());
    else if (_spaceType == SpaceType::Local)
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

void TransformInterpolator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("defaultInterpolateTime", _defaultInterpolateTime);
    fields("shouldInterpolateChildTransforms", _shouldInterpolateChildTransforms);
    fields("interpolatePositionFactor", _interpolatePositionFactor);
    fields("interpolateRotationFactor", _interpolateRotationFactor);
    fields("targetTransforms", _targetTransforms);
}

// Targets named in data win. Otherwise the list is built once, so children added later are not
// picked up.
void TransformInterpolator::AfterFieldsSet() {
    if (!_targetTransforms.empty())
        return;
    if (_shouldInterpolateChildTransforms)
        _targetTransforms = MonoBehaviourUtils::ActiveHierarchy(Object());
    else
        _targetTransforms.emplace_back(Object());
}

// Call this before the change that is to be smoothed, as the present poses become the starting
// point. A second call while it runs starts over from what is shown.
void TransformInterpolator::Interpolate(float minTime) {
    _time = minTime;
    SetEnabled(true);
    _poses.clear();
    for (const Ref<SceneObject>& target : _targetTransforms) {
        if (target)
            _poses.push_back({target, target->LocalPosition(), target->LocalRotation()});
    }
}

void TransformInterpolator::LateUpdate() {
    _time -= Time::Delta();
    for (auto& [target, position, rotation] : _poses) {
        if (!target)
            continue;
        // The pose read from the target is the goal that other code has written since the last
        // frame. With a factor of 0.25, a shown x of 0 and a goal of 8 written anew each frame, x
        // goes to 2, then 3.5. If nothing writes it again, the read returns the pose set here and
        // the motion halts.
        position = Lerp(position, target->LocalPosition(), _interpolatePositionFactor);
        rotation = Slerp(rotation, target->LocalRotation(), _interpolateRotationFactor);
        target->SetLocalPosition(position);
        target->SetLocalRotation(rotation);
    }
    // Tested after the blend, so even a minTime of 0 gives one blended frame.
    if (_time < 0)
        Disable();
}

void RigidbodyClamper::ClampInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("maxValue", MaxValue);
}

void RigidbodyClamper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clampInfos", _clampInfos);
    fields("rigidbody", _rigidbody);
}

void RigidbodyClamper::FixedUpdate() {
    if (!_rigidbody) {
        SetEnabled(false);
        return;
    }
    // Writing a velocity wakes the body, so one that is within its limit is left alone.
    for (const auto& [type, limit] : _clampInfos) {
        // The velocity is read again for each entry, so of two entries with the same type the
        // lower limit wins.
        if (type == ClampType::Velocity && glm::length(_rigidbody->Velocity()) > limit)
            _rigidbody->SetVelocity(ClampLength(_rigidbody->Velocity(), limit));
        else if (type == ClampType::AngularVelocity && glm::length(_rigidbody->AngularVelocity()) > limit)
            _rigidbody->SetAngularVelocity(ClampLength(_rigidbody->AngularVelocity(), limit));
    }
}

void RigidbodyClamper::SetClampValue(float value, ClampType type) {
    for (ClampInfo& info : _clampInfos) {
        if (info.Type == type)
            info.MaxValue = value;
    }
}

}  // namespace throng
