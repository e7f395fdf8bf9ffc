#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace throng {

class SceneObject;

/// One finger. The event system keeps one record for each and updates it in place, so a Ref to it follows the finger.
/// Positions are logical pixels. Only the mouse's primary button acts as a finger.
struct PointerEventData : Tracked {
    int PointerId = 0;
    Vector2 Position;
    Vector2 Delta;  ///< Since the last frame.
    Vector2 PressPosition;
    Vector2 ScrollDelta;  ///< In notches of the wheel.
    bool IsDown = false;
    bool IsDragging = false;
    bool IsEligibleForClick = false;
    Ref<SceneObject> HitObject;      ///< The graphic's object that the finger came down on.
    Ref<SceneObject> PressedObject;  ///< What took the press, and gets the release.
    Ref<SceneObject> DraggedObject;
};

// A component implements any of these. An event goes to the nearest object, from the hit graphic upwards, that has an
// enabled handler for it, and there to every such handler.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& pointer) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Goes to the object that took the press, wherever the finger lifts.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& pointer) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// A press and a release on the same handler, with no drag between them.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& pointer) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// The four calls of a drag all go to one object.
class IDragHandler {
public:
    /// At the press, which may or may not become a drag.
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& pointer) = 0;
    virtual void OnEndDrag(PointerEventData&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData& pointer) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace throng
