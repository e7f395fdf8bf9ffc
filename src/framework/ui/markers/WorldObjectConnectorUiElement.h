#pragma once

#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/core/time/HubUpdatedComponent.h"
#include "framework/ui/markers/WorldObjectConnector.h"

namespace throng {

class Camera;

/// A marker that stays over its target, and waits at the screen's border, pointing, while the target is out of view.
class WorldMarker : public HubUpdatedComponent {
public:
    enum class ClampType { None, Screen, Rect };

    Bounds RectBounds;  ///< What ClampType::Rect keeps it in.

    WorldMarker() : HubUpdatedComponent(EngineUpdateType::Default) {}

    void Describe(Fields& fields) override;
    virtual void Dispose() {}

    void Refresh() override;
    /// Jumps to its place.
    void ForceRefresh();
    /// Covers that share of the way to its place.
    virtual void SetPosition(float factor);
    void RotateTowardsTarget(Vector3 direction);
    bool IsOffscreen() const { return _isOffscreen; }

protected:
    void OnEnable() override;
    void Follow(Ref<IWorldObjectConnectorTarget> target);

private:
    Vector3 ProjectTarget() const;
    Vector3 PinToBorder(Vector3 screenPoint);
    void SetOffscreen(bool isOffscreen, bool isForce = false);

    Ref<SceneObject> _targetPoint;
    float _positionLerpFactor = 0;
    TimeUpdateType _timeUpdateType = TimeUpdateType::Default;
    bool _canBeOffscreen = false;
    ClampType _clampType = ClampType::Screen;
    float _offscreenOffset = 0;  ///< A target within this many pixels of an edge counts as out of view.
    float _borderSize = 0;
    Ref<SceneObject> _arrowPoint;
    GameObjectsSwitcher _offscreenSwicher;
    float _distanceToHideTarget = 0;  ///< A target in view is marked only if it lies deeper than this from the camera.
    GameObjectsSwitcher _activitySwitcher;

    Ref<IWorldObjectConnectorTarget> _followed;
    Ref<Camera> _currentCamera;
    bool _isOffscreen = false;
};

/// A marker for targets of class T.
template <class T>
class WorldObjectConnectorUiElementBase : public WorldMarker {
public:
    virtual void Initialize(Ref<T> target) {
        _target = target;
        Follow(target);
    }

    Ref<T> Target() const { return _target; }

private:
    Ref<T> _target;
};

}  // namespace throng
