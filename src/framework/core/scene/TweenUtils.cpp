#include "framework/core/scene/TweenUtils.h"

#include "engine/scene/Component.h"

namespace throng {

Tween TweenUtils::DOMoveInTargetLocalSpace(Ref<SceneObject> object, Ref<SceneObject> target,
                                           Vector3 targetLocalEndPosition, float duration) {
    // Owned by the one and aimed at the other, so that it stops when either is destroyed.
    return Tweens::To(
               target, [=] { return object->Position() - target->Position(); },
               [=](Vector3 offset) { object->SetPosition(target->Position() + offset); }, targetLocalEndPosition,
               duration)
        .SetTarget(object);
}

Tween TweenUtils::DOMoveSpeed(Ref<SceneObject> object, Vector3 target, float speed) {
    const float distance = glm::distance(object->Position(), target);
    return Tweens::Move(object, target, distance > 0 ? distance / speed : 0);
}

}  // namespace throng
