/*
 * Moves an element smoothly towards a target point, which comes from the finger while it is held
 * or from MoveTo during a flight. Down, Up and MoveTo set the state, and Update does the moving. A
 * flight takes precedence over the finger until it arrives.
 */
#include "framework/effects/clickable/CommonClickableGameElementDragImplementation.h"

#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "framework/core/math/VectorUtills.h"
#include "framework/core/time/TimeUtils.h"

namespace throng {

void CommonClickableGameElementDragImplementation::Describe(Fields& fields) {
    CommonClickableGameElementImplementation::Describe(fields);
    fields("movingAcceleration", _movingAcceleration);
    fields("movingOffset", _movingOffset);
    fields("movingRayOffset", _movingRayOffset);
    fields("collider", _collider);
    fields("updateType", _updateType);
    fields("startDragImpact", _startDragImpact);
    fields("stopDragImpact", _stopDragImpact);
    fields("shouldRaycastWithOffset", _shouldRaycastWithOffset);
}

void CommonClickableGameElementDragImplementation::Down() {
    _startDragImpact.Impact();
    // A press during a flight ends it this way: the target is now where the element is, so the
    // next Update counts as arrival and the finger takes over.
    _targetPosition = Object().Position();
    SwitchColliderActivity(false);
    StartDragging();
    OnDown.Raise();
}

void CommonClickableGameElementDragImplementation::Up() {
    _stopDragImpact.Impact();
    // Comes before Complete and OnUp, so that a flight started by a listener is not cleared again.
    StopDragging();
    Complete();
    SwitchColliderActivity(true);
    OnUp.Raise();
}

void CommonClickableGameElementDragImplementation::StopDragging() {
    ClickableGameElement().ShouldTrackClick = true;
    _flight.reset();
    _isMoving = false;
}

void CommonClickableGameElementDragImplementation::MoveTo(const ClickableGameElementMoveInfo& moveInfo) {
    StartDragging();
    ClickableGameElement().ShouldTrackClick = moveInfo.ShouldTrackClick;
    _flight = moveInfo;
    _targetPosition = moveInfo.Position;
}

void CommonClickableGameElementDragImplementation::SwitchColliderActivity(bool isActive) {
    if (_collider)
        _collider->SetEnabled(isActive);
}

void CommonClickableGameElementDragImplementation::Update() {
    if (!_isMoving)
        return;
    const bool isHeld = ClickableGameElement().IsDown();
    if (_flight && VectorUtills::IsEquals(Object().Position(), _targetPosition, VectorAxis::All, _flight->Accuracy)) {
        StopDragging();
        // StopDragging cleared the flag, but an element still held has to go on following.
        _isMoving = isHeld;
    }
    if (isHeld && !_flight)
        AimAtFinger();
    const float acceleration = _flight ? _flight->Acceleration : _movingAcceleration;
    // Covers a share of what is left: at 10 and a frame of 0.02 seconds, a fifth. The steps shrink
    // near the target, hence the accuracy used to test arrival.
    Object().SetPosition(Lerp(Object().Position(), _targetPosition, acceleration * TimeUtils::DeltaTime(_updateType)));
}

void CommonClickableGameElementDragImplementation::AimAtFinger() {
    _lastMousePosition = CurrentDevice().Touch().PointerPosition();
    // The offset is used once, here in pixels or below in the world. A finger at (300, 400) with
    // an offset of (0, 100) casts through (300, 500).
    _lastRaycastPosition = _lastMousePosition + (_shouldRaycastWithOffset ? Vector2(_movingOffset) : Vector2());
    _lastRay = ClickableGameElement().ClickCamera->ScreenPointToRay(_lastRaycastPosition);
    _targetPosition = _lastRay.At(_movingRayOffset) + (_shouldRaycastWithOffset ? Vector3() : _movingOffset);
    OnDragging.Raise();
}

}  // namespace throng
