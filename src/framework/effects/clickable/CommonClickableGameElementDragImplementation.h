#pragma once

#include "framework/core/time/UpdateTypes.h"
#include "framework/device/GameImpactInfo.h"
#include "framework/effects/clickable/CommonClickableGameElement.h"

namespace throng {

/// A flight of a draggable element to a given point.
struct ClickableGameElementMoveInfo {
    Vector3 Position;
    float Acceleration = 0;
    bool ShouldTrackClick = false;  ///< Whether it may be picked up on the way.
    float Accuracy = 0.01f;
};

/// Makes its element follow the finger at a set depth.
class CommonClickableGameElementDragImplementation : public CommonClickableGameElementImplementation {
public:
    Event<> OnDown;
    Event<> OnDragging;
    Event<> OnUp;

    void Describe(Fields& fields) override;
    void Down() override;
    void Up() override;

    void StartDragging() { _isMoving = true; }
    void StopDragging();
    void MoveTo(const ClickableGameElementMoveInfo& moveInfo);
    void RememberStartPoint(Vector3 point) { _startPosition = point; }
    void SetDefaultPosition() { Object().SetPosition(_startPosition); }
    void SwitchColliderActivity(bool isActive);

    Vector3 StartPosition() const { return _startPosition; }
    Vector3 TargetPosition() const { return _targetPosition; }
    const Ray& LastRay() const { return _lastRay; }
    Vector2 LastMousePosition() const { return _lastMousePosition; }
    Vector2 LastRaycastPosition() const { return _lastRaycastPosition; }

private:
    void Update() override;
    void AimAtFinger();

    float _movingAcceleration = 0;
    Vector3 _movingOffset;  ///< In pixels when the ray is cast with it, else in the world.
    float _movingRayOffset = 0;
    Ref<Collider> _collider;  ///< If there is one, it is off during a drag.
    TimeUpdateType _updateType = TimeUpdateType::Unscaled;
    GameImpactInfo _startDragImpact;
    GameImpactInfo _stopDragImpact;
    bool _shouldRaycastWithOffset = true;

    bool _isMoving = false;
    std::optional<ClickableGameElementMoveInfo> _flight;
    Vector3 _startPosition;
    Vector3 _targetPosition;
    Ray _lastRay;
    Vector2 _lastMousePosition;
    Vector2 _lastRaycastPosition;
};

}  // namespace throng
