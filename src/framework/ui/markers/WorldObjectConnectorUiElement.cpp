/*
 * Places a marker on the canvas over a world target. Follow sets the target and camera and jumps
 * there; Refresh then moves the marker part of the way at a time. Both go through SetPosition,
 * which projects the target to the screen, decides whether it counts as off screen, pins it to the
 * border if so, and sets visibility and position. Until Follow has been called, refreshing moves
 * nothing.
 */
#include "framework/ui/markers/WorldObjectConnectorUiElement.h"

#include "engine/canvas/UiSpace.h"
#include "engine/render/Camera.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/levels/GameContainer.h"

namespace throng {

void WorldMarker::Describe(Fields& fields) {
    HubUpdatedComponent::Describe(fields);
    fields("targetPoint", _targetPoint);
    fields("positionLerpFactor", _positionLerpFactor);
    fields("timeUpdateType", _timeUpdateType);
    fields("canBeOffscreen", _canBeOffscreen);
    fields("clampType", _clampType);
    fields("offscreenOffset", _offscreenOffset);
    fields("borderSize", _borderSize);
    fields("arrowPoint", _arrowPoint);
    fields("offscreenSwicher", _offscreenSwicher);
    fields("distanceToHideTarget", _distanceToHideTarget);
    fields("activitySwitcher", _activitySwitcher);
}

void WorldMarker::Refresh() {
    // A factor of 10 and a time step of 0.02 cover 0.2 of the remaining way; the default factor of
    // 0 leaves the marker where the last jump put it.
    SetPosition(_positionLerpFactor * TimeUtils::DeltaTime(_timeUpdateType));
}

void WorldMarker::ForceRefresh() {
    if (!_followed)
        return;
    // Forced so that the switcher and the arrow are set even if the state is unchanged;
    // SetPosition then works out the real state.
    if (_canBeOffscreen)
        SetOffscreen(false, /*isForce=*/true);
    SetPosition(1);
}

void WorldMarker::SetPosition(float factor) {
    if (!_followed || !_currentCamera)
        return;
    const Vector3 projected = ProjectTarget();
    const Vector2 fromEdges = glm::min(Vector2(projected), UiSpace::ScreenArea().Size() - Vector2(projected));
    // On a 1920 by 1080 screen, a target at (1900, 500) is 20 pixels from the nearest edge, so an
    // offset of 30 puts it off screen. Beyond an edge the distance is negative.
    SetOffscreen(_canBeOffscreen && std::min(fromEdges.x, fromEdges.y) <= _offscreenOffset);

    const Vector3 place = UiSpace::GetCamera()->ScreenToWorldPoint(_isOffscreen ? PinToBorder(projected) : projected);
    _activitySwitcher.SwitchActivity(_isOffscreen || projected.z > _distanceToHideTarget);
    _targetPoint->SetPosition(Lerp(_targetPoint->Position(), place, factor));
    // The interpolated position can carry depth; a local z of 0 returns the marker to its parent's
    // plane.
    _targetPoint->SetLocalPosition({Vector2(_targetPoint->LocalPosition()), 0});
}

void WorldMarker::RotateTowardsTarget(Vector3 direction) {
    if (_arrowPoint)
        _arrowPoint->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
}

void WorldMarker::OnEnable() {
    ForceRefresh();
    HubUpdatedComponent::OnEnable();
}

void WorldMarker::Follow(Ref<IWorldObjectConnectorTarget> target) {
    _followed = target;
    _currentCamera = GameContainer::Instance()->MainCamera();
    ForceRefresh();
}

Vector3 WorldMarker::ProjectTarget() const {
    const Vector3 point = _currentCamera->WorldToScreenPoint(_followed->WorldObjectPosition());
    if (point.z >= 0 || _clampType != ClampType::Screen)
        return point;
    // What lies behind the camera is projected mirrored.
    const Vector2 screen = UiSpace::ScreenArea().Size();
    // The sides are swapped to undo this: x above 0 goes to the left edge, other values to the
    // right. On an edge the distance is 0, so an offset of 0 or more makes the target off screen
    // where that is allowed.
    return {point.x > 0 ? 0 : screen.x, screen.y / 2, 0};
}

Vector3 WorldMarker::PinToBorder(Vector3 screenPoint) {
    const Vector2 screen = UiSpace::ScreenArea().Size();
    Vector3 pinned = screenPoint;
    // With a border of 50 on a width of 1920, an x of 2000 becomes 1870.
    for (const int axis : {0, 1})
        pinned[axis] = Clamp(pinned[axis], _borderSize, screen[axis] - _borderSize);
    if (_clampType == ClampType::Rect)
        pinned = RectBounds.ClosestPoint(pinned);
    // The arrow points from the pinned place to the projected one; if they coincide, atan2 gives
    // an angle of 0.
    RotateTowardsTarget(screenPoint - pinned);
    return pinned;
}

void WorldMarker::SetOffscreen(bool isOffscreen, bool isForce) {
    if (std::exchange(_isOffscreen, isOffscreen) == isOffscreen && !isForce)
        return;
    _offscreenSwicher.SwitchActivity(isOffscreen);
    if (!isOffscreen)
        RotateTowardsTarget(Axis::Right);
}

}  // namespace throng
