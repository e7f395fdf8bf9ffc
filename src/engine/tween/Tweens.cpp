/*
 * Builds the ready-made tweens out of Run, which wraps a begin and an apply function in a state
 * and gives it to the runner. Begin reads the start value at the first step and apply writes the
 * blended value at each later one, so the two share that start through a shared_ptr. The small
 * helpers at the top take a property as a getter and a setter, so that moving, scaling and turning
 * go the same way. Nothing is read or written at the time of the call.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace throng {

namespace {

/// One of a scene object's vectors.
struct VectorProperty {
    // Member function pointers, so that one helper can serve world position, local position and
    // scale.
    Vector3 (SceneObject::*Get)() const;
    void (SceneObject::*Set)(Vector3);
};

constexpr VectorProperty WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr VectorProperty LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr VectorProperty LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

template <class T>
Tween TweenProperty(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T end,
                    float duration) {
    // The bare pointer holds because the object is also the owner: Seek ends an orphaned tween
    // before it calls these functions.
    return Tweens::To(object, std::bind_front(get, &object), std::bind_front(set, &object), end, duration);
}

Tween TweenVector(SceneObject& object, VectorProperty property, Vector3 end, float duration) {
    return TweenProperty(object, property.Get, property.Set, end, duration);
}

Tween TweenAxis(SceneObject& object, VectorProperty property, int axis, float end, float duration) {
    const auto get = [&object, property, axis] { return (object.*property.Get)()[axis]; };
    const auto set = [&object, property, axis](float value) {
        // The whole vector is read again at each step and one axis replaced. Tweens of X and Y can
        // therefore run on one object at once, and other code may move the remaining axes.
        Vector3 vector = (object.*property.Get)();
        vector[axis] = value;
        (object.*property.Set)(vector);
    };
    return Tweens::To(object, get, set, end, duration);
}

Tween TweenJump(SceneObject& object, VectorProperty property, Vector3 end, float height, int jumpCount,
                float duration) {
    // Begin and apply are stored as separate functions; a plain Vector3 captured by value would
    // give each its own copy.
    const auto start = std::make_shared<Vector3>();
    const auto begin = [=, &object] { *start = (object.*property.Get)(); };
    const auto apply = [=, &object](float progress) {
        // The share of the present jump: with 2 jumps, progress 0.75 gives 1.5 and so 0.5, where 4
        // * arc * (1 - arc) is 1 and the height full. It is 0 at progress 1, so the object lands
        // exactly on the end. Only the arc is clamped; the straight way may overshoot.
        const float arc = glm::fract(Clamp01(progress) * static_cast<float>(std::max(jumpCount, 1)));
        (object.*property.Set)(Tweens::Blend(*start, end, progress) + Axis::Up * (4 * height * arc * (1 - arc)));
    };
    // The default ease would make the first jumps quicker than the last. A caller can still set
    // another.
    return Tweens::Run(object, duration, begin, apply).SetEase(Ease::Linear);
}

/// Straight lines through points, measured along their length.
class Polyline {
public:
    explicit Polyline(std::vector<Vector3> points) : _points(std::move(points)) {}

    // Must run once before At, which needs the distances; a second call would put in another
    // start.
    void StartFrom(Vector3 start) {
        _points.insert(_points.begin(), start);
        // The first distance stays 0 and the others add up from it, so the list never falls, as
        // the binary search in At requires.
        _distances.assign(_points.size(), 0);
        for (std::size_t i = 1; i < _points.size(); ++i)
            _distances[i] = _distances[i - 1] + glm::distance(_points[i - 1], _points[i]);
    }

    // For points at x = 0, 3 and 7 the distances are 0, 3 and 7. Share 0.5 is distance 3.5, the
    // next point is the third, and the result lies an eighth of the way from 3 to 7.
    Vector3 At(float share) const {
        // A share below 0, as from a back ease, is held at the start. So the search passes at
        // least the first point, and next - 1 is valid.
        const float distance = std::max(share, 0.0f) * _distances.back();
        // The first distance strictly greater, which skips repeated points: the stretch used has a
        // length, and InverseLerp does not divide by 0.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
        // Reached at the end, when an ease overshoots, and when the line has no length.
        if (next == _points.size())
            return _points.back();
        return Lerp(_points[next - 1], _points[next], InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    std::vector<Vector3> _points;
    std::vector<float> _distances;
};

}  // namespace

namespace Tweens {

Tween Run(TweenTarget owner, float duration, std::function<void()> begin, std::function<void(float)> apply) {
    // The runner owns the state and the handle merely refers to it. No function is called yet, so
    // there is still time for settings or for adding the tween to a sequence.
    return Tween(EngineState<TweenRunner>().Add(
        std::make_shared<ValueTweenState>(owner, duration, std::move(begin), std::move(apply))));
}

TweenSequence Sequence(TweenTarget owner) {
    // Linear, as another ease would bend the clock that the items share. SetEase gives a plain
    // Tween, which the return turns back into a sequence.
    return Tween(EngineState<TweenRunner>().Add(std::make_shared<SequenceState>(owner))).SetEase(Ease::Linear);
}

Tween Delay(float seconds, Action<> callback) {
    // Having no owner, it is not stopped when some object is destroyed, unless SetTarget names
    // one.
    return Run(nullptr, seconds, nullptr, nullptr).OnComplete(std::move(callback));
}

void Kill(TweenTarget target, bool shouldComplete) {
    EngineState<TweenRunner>().Kill(target.Id, shouldComplete);
}

bool IsTweening(TweenTarget target) {
    return EngineState<TweenRunner>().IsTweening(target.Id);
}

Tween Move(Ref<SceneObject> object, Vector3 end, float duration) {
    return TweenVector(*object, WorldPosition, end, duration);
}

Tween MoveX(Ref<SceneObject> object, float end, float duration) {
    // The number picks the component of the vector: 0 for x, 1 for y, 2 for z.
    return TweenAxis(*object, WorldPosition, 0, end, duration);
}

Tween MoveY(Ref<SceneObject> object, float end, float duration) {
    return TweenAxis(*object, WorldPosition, 1, end, duration);
}

Tween MoveZ(Ref<SceneObject> object, float end, float duration) {
    return TweenAxis(*object, WorldPosition, 2, end, duration);
}

Tween LocalMove(Ref<SceneObject> object, Vector3 end, float duration) {
    return TweenVector(*object, LocalPosition, end, duration);
}

Tween LocalMoveX(Ref<SceneObject> object, float end, float duration) {
    return TweenAxis(*object, LocalPosition, 0, end, duration);
}

Tween LocalMoveY(Ref<SceneObject> object, float end, float duration) {
    return TweenAxis(*object, LocalPosition, 1, end, duration);
}

Tween LocalMoveZ(Ref<SceneObject> object, float end, float duration) {
    return TweenAxis(*object, LocalPosition, 2, end, duration);
}

Tween Scale(Ref<SceneObject> object, Vector3 end, float duration) {
    return TweenVector(*object, LocalScale, end, duration);
}

Tween Scale(Ref<SceneObject> object, float end, float duration) {
    // Gives the three axes the same end; each still starts from its own present scale.
    return Scale(object, Vector3(end), duration);
}

Tween ScaleX(Ref<SceneObject> object, float end, float duration) {
    return TweenAxis(*object, LocalScale, 0, end, duration);
}

Tween ScaleY(Ref<SceneObject> object, float end, float duration) {
    return TweenAxis(*object, LocalScale, 1, end, duration);
}

Tween ScaleZ(Ref<SceneObject> object, float end, float duration) {
    return TweenAxis(*object, LocalScale, 2, end, duration);
}

Tween Rotate(Ref<SceneObject> object, Quaternion end, float duration) {
    return TweenProperty(*object, &SceneObject::Rotation, &SceneObject::SetRotation, end, duration);
}

Tween Rotate(Ref<SceneObject> object, Vector3 endDegrees, float duration) {
    // A quaternion keeps no count of turns: from 0, an end of 270 degrees goes 90 the other way,
    // and 360 does not turn at all. LocalRotateBy is for those.
    return Rotate(object, FromEuler(endDegrees), duration);
}

Tween LocalRotate(Ref<SceneObject> object, Quaternion end, float duration) {
    return TweenProperty(*object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, end, duration);
}

Tween LocalRotate(Ref<SceneObject> object, Vector3 endDegrees, float duration) {
    return LocalRotate(object, FromEuler(endDegrees), duration);
}

Tween LocalRotateBy(Ref<SceneObject> object, Vector3 degrees, float duration) {
    const auto start = std::make_shared<Quaternion>();
    // The angles are scaled before they become a quaternion, so whole turns survive: 720 degrees
    // at progress 0.25 is half a turn. Multiplying on the right of the start turns about the
    // object's own axes.
    return Run(
        *object, duration, [=] { *start = object->LocalRotation(); },
        [=](float progress) { object->SetLocalRotation(*start * FromEuler(degrees * progress)); });
}

Tween Jump(Ref<SceneObject> object, Vector3 end, float height, int jumpCount, float duration) {
    return TweenJump(*object, WorldPosition, end, height, jumpCount, duration);
}

Tween LocalJump(Ref<SceneObject> object, Vector3 end, float height, int jumpCount, float duration) {
    // The arc is added to the local position, so it rises along the up of that space and not of
    // the world.
    return TweenJump(*object, LocalPosition, end, height, jumpCount, duration);
}

Tween Path(Ref<SceneObject> object, std::vector<Vector3> points, float duration) {
    // Shared, as begin puts the start into the very line that apply reads.
    const auto line = std::make_shared<Polyline>(std::move(points));
    // The start is the position after any delay. With no points the line holds just that, and the
    // object is kept there.
    return Run(
        *object, duration, [=] { line->StartFrom(object->Position()); },
        [=](float progress) { object->SetPosition(line->At(progress)); });
}

}  // namespace Tweens

}  // namespace throng
