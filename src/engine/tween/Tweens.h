#pragma once

#include "engine/base/Color.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace throng {

class SceneObject;

/// Makes tweens. Each starts at the next tween update, reads its start value then (after its delay), goes on while its
/// owner is inactive and stops, with no callback, when its owner is destroyed. So its functions may capture the owner.
namespace Tweens {

/// The general form: `begin` runs once before the first `apply`, which gets the eased progress from 0 to 1.
Tween Run(TweenTarget owner, float duration, std::function<void()> begin, std::function<void(float)> apply);

/// Unclamped, and exact at the end.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1)
        return to;
    if constexpr (std::is_integral_v<T>)
        return from + static_cast<T>(RoundHalfToEven((static_cast<double>(to) - static_cast<double>(from)) * progress));
    else if constexpr (std::is_same_v<T, Quaternion>)
        return glm::normalize(glm::slerp(from, to, progress));
    else
        return LerpUnclamped(from, to, progress);
}

/// Takes a number, vector, rotation or colour from what `get` gives to `end`.
template <std::invocable Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween To(TweenTarget owner, Getter get, Setter set, std::type_identity_t<T> end, float duration) {
    const auto start = std::make_shared<T>();
    return Run(
        owner, duration, [start, get]() mutable { *start = get(); },
        [start, set, end](float progress) mutable { set(Blend(*start, end, progress)); });
}

/// Hands `set` the values from `start` to `end`.
template <class T, class Setter>
Tween Value(TweenTarget owner, T start, std::type_identity_t<T> end, float duration, Setter set) {
    return Run(owner, duration, nullptr,
               [start, set, end](float progress) mutable { set(Blend(start, end, progress)); });
}

TweenSequence Sequence(TweenTarget owner = nullptr);
/// A tween that only waits, and then calls back.
Tween Delay(float seconds, Action<> callback = nullptr);

/// Kills every tween of the target, also those inside sequences, in order of creation.
void Kill(TweenTarget target, bool shouldComplete = false);
bool IsTweening(TweenTarget target);

// The object is the owner of these.
Tween Move(Ref<SceneObject> object, Vector3 end, float duration);
Tween MoveX(Ref<SceneObject> object, float end, float duration);
Tween MoveY(Ref<SceneObject> object, float end, float duration);
Tween MoveZ(Ref<SceneObject> object, float end, float duration);
Tween LocalMove(Ref<SceneObject> object, Vector3 end, float duration);
Tween LocalMoveX(Ref<SceneObject> object, float end, float duration);
Tween LocalMoveY(Ref<SceneObject> object, float end, float duration);
Tween LocalMoveZ(Ref<SceneObject> object, float end, float duration);

Tween Scale(Ref<SceneObject> object, Vector3 end, float duration);
Tween Scale(Ref<SceneObject> object, float end, float duration);
Tween ScaleX(Ref<SceneObject> object, float end, float duration);
Tween ScaleY(Ref<SceneObject> object, float end, float duration);
Tween ScaleZ(Ref<SceneObject> object, float end, float duration);

// These take the shorter way round.
Tween Rotate(Ref<SceneObject> object, Quaternion end, float duration);
Tween Rotate(Ref<SceneObject> object, Vector3 endDegrees, float duration);
Tween LocalRotate(Ref<SceneObject> object, Quaternion end, float duration);
Tween LocalRotate(Ref<SceneObject> object, Vector3 endDegrees, float duration);
/// Turns about the object's own axes by any amount, also more than a full turn.
Tween LocalRotateBy(Ref<SceneObject> object, Vector3 degrees, float duration);

/// Moves to a world position in arcs that rise `height` above the straight line. Linear unless told otherwise.
Tween Jump(Ref<SceneObject> object, Vector3 end, float height, int jumpCount, float duration);
Tween LocalJump(Ref<SceneObject> object, Vector3 end, float height, int jumpCount, float duration);
/// Moves from where the object is through world points in straight lines; progress is the share of the whole length.
Tween Path(Ref<SceneObject> object, std::vector<Vector3> points, float duration);

}  // namespace Tweens

}  // namespace throng
