/*
 * Remembers the poses that its targets last showed and, once other code has moved them in a frame,
 * draws those poses towards the new ones and writes the blend back. Interpolate takes the starting
 * poses and turns the component on; LateUpdate blends until the time runs out and then turns it
 * off.
 */
#include "framework/effects/behaviours/TransformInterpolator.h"

#include "engine/scene/Time.h"
#include "framework/core/scene/MonoBehaviourUtils.h"

namespace throng {

void TransformInterpolator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("defaultInterpolateTime", _defaultInterpolateTime);
    fields("shouldInterpolateChildTransforms", _shouldInterpolateChildTransforms);
    fields("interpolatePositionFactor", _interpolatePositionFactor);
    fields("interpolateRotationFactor", _interpolateRotationFactor);
    fields("targetTransforms", _targetTransforms);
}

void TransformInterpolator::AfterFieldsSet() {
    if (!_targetTransforms.empty())
        return;
    if (_shouldInterpolateChildTransforms)
        _targetTransforms = MonoBehaviourUtils::ActiveHierarchy(Object());
    else
        _targetTransforms.emplace_back(Object());
}

// Has to be called before the sudden change, since the poses read here are where the blend starts.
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
        // With a factor of 0.25 and a target set to 8 each frame, a shown 0 becomes 2, then 3.5. A
        // factor of 1 smooths nothing.
        position = Lerp(position, target->LocalPosition(), _interpolatePositionFactor);
        rotation = Slerp(rotation, target->LocalRotation(), _interpolateRotationFactor);
        target->SetLocalPosition(position);
        target->SetLocalRotation(rotation);
    }
    if (_time < 0)
        Disable();
}

}  // namespace throng
