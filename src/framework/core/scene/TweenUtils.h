#pragma once

#include "engine/tween/Tweens.h"

namespace throng {

namespace TweenUtils {

/// Moves the object to an offset from a target that may itself be moving.
Tween DOMoveInTargetLocalSpace(Ref<SceneObject> object, Ref<SceneObject> target, Vector3 targetLocalEndPosition,
                               float duration);
/// Moves the object to a world position at that mean speed.
Tween DOMoveSpeed(Ref<SceneObject> object, Vector3 target, float speed);

}  // namespace TweenUtils

}  // namespace throng
