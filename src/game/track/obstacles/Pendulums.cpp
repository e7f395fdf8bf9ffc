/*
 * Swings objects about the Z axis between two rotations worked out once from the rest pose.
 * Pendulum runs on Update: it waits out its delay, turns to the arc's End, then follows a cosine.
 * PendulumWithDelayed runs on callbacks instead, a timed rest leading to a tween and the tween's
 * completion to the next rest.
 */
#include "game/track/obstacles/Pendulums.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

SwingArc SwingArc::Around(const SceneObject& resting, float angle) {
    const auto turnedBy = [&](float degrees) {
        const Quaternion turned = FromEuler(resting.EulerAngles() + Vector3(0, 0, degrees));
        // On the rest pose's side, so that a blend of the two ends passes through it and not over the top.
        return glm::dot(turned, resting.Rotation()) < 0 ? -turned : turned;
    };
    return {turnedBy(angle), turnedBy(-angle)};
}

void Pendulum::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("angle", _angle);
    fields("speed", _speed);
    fields("startDelay", _startDelay);
}

void Pendulum::Start() {
    _arc = SwingArc::Around(Object(), _angle);
    // The delay only raises a flag; the turning itself is left to Update.
    DelayManager::Instance()->ExecuteInTime(_startDelay, Bind(this, [this] { _hasStarted = true; }));
}

void Pendulum::Update() {
    if (_isSwinging)
        Swing();
    else if (_hasStarted)
        Approach();
}

void Pendulum::Approach() {
    constexpr float ArrivalAngle = 0.1f;
    const Quaternion turned = RotateTowards(Object().Rotation(), _arc.End, _speed);
    Object().SetRotation(turned);
    // Swing takes over from the next frame, and its cosine begins at End, so the change shows no
    // jump.
    _isSwinging = Angle(turned, _arc.End) < ArrivalAngle;
}

void Pendulum::Swing() {
    _swingTime += Time::Delta();
    // The share runs from 1 at End to 0 at Start and back. At speed 1.5 it first reaches Start
    // after about 2.1 seconds, pi divided by 1.5.
    const float share = (std::cos(_swingTime * _speed) + 1) / 2;
    // A straight blend of two rotations falls short of unit length, so it is normalized: halfway
    // between ends 180 degrees apart it measures only 0.71.
    Object().SetRotation(glm::normalize(_arc.Start * (1 - share) + _arc.End * share));
}

void PendulumWithDelayed::Describe(Fields& fields) {
    LevelBoundComponent::Describe(fields);
    fields("angle", _angle);
    fields("speed", _speed);
    fields("ease", _ease);
    fields("delay", _delay);
    fields("root", _root);
    fields.Require(_speed > 0, "speed must be above 0", "speed");
}

void PendulumWithDelayed::Begin() {
    _arc = SwingArc::Around(*_root, _angle);
    _root->SetRotation(_arc.Start);
    Rest();
}

// Both are stopped because either one, left running, would set off the other.
void PendulumWithDelayed::End() {
    _currentTween.Kill();
    _pendingSwing.Stop();
}

void PendulumWithDelayed::Rest() {
    _pendingSwing = DelayManager::Instance()->ExecuteInTime(_delay, Bind(this, &PendulumWithDelayed::Swing));
}

void PendulumWithDelayed::Swing() {
    // The flag starts false while the root stands at Start, so the first swing heads for End.
    const Quaternion target = _isLeft ? _arc.Start : _arc.End;
    _isLeft = !_isLeft;
    _currentTween =
        Tweens::Rotate(_root, target, 1 / _speed).SetEase(_ease).OnComplete(Bind(this, &PendulumWithDelayed::Rest));
}

}  // namespace throng
