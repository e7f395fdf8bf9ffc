/*
 * Turns the touches read in each Input phase into calls on the handlers of scene objects. Dispatch
 * passes each touch to Follow, which updates that finger's record and runs the press, move,
 * release and cancel helpers on it. Those helpers share state only through the record: Press fills
 * in its target objects, and the later steps send to those targets. Wheel turns go through a
 * record of their own. When no event system is current, open presses are cancelled.
 */
#include "engine/canvas/input/PointerDispatcher.h"

#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/input/HitTest.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

// Fixes the targets for the whole gesture before any handler runs, so handlers see a complete
// record. The press and drag targets are looked up separately and may differ, as with a button
// inside a scrolling list.
void Press(PointerEventData& pointer) {
    pointer.IsDown = true;
    pointer.IsEligibleForClick = true;
    pointer.PressPosition = pointer.Position;
    pointer.HitObject = HitTest(pointer.Position);
    pointer.PressedObject = FindPressHandler(pointer.HitObject);
    pointer.DraggedObject = FindHandler<IDragHandler>(pointer.HitObject);
    SendPointerEvent(pointer.PressedObject, &IPointerDownHandler::OnPointerDown, pointer);
    SendPointerEvent(pointer.DraggedObject, &IDragHandler::OnInitializePotentialDrag, pointer);
}

void EndPress(PointerEventData& pointer) {
    SendPointerEvent(pointer.PressedObject, &IPointerUpHandler::OnPointerUp, pointer);
    // Sending to a null object does nothing, so a press that a drag has already ended gets no
    // second OnPointerUp from Release.
    pointer.PressedObject = nullptr;
}

void BeginDrag(PointerEventData& pointer) {
    pointer.IsDragging = true;
    // Once a drag has begun, the gesture can no longer end in a click, even if the finger returns
    // to where it started.
    pointer.IsEligibleForClick = false;
    SendPointerEvent(pointer.DraggedObject, &IDragHandler::OnBeginDrag, pointer);
    // A button lets go when the list that it lies in starts to scroll.
    if (pointer.PressedObject != pointer.DraggedObject)
        EndPress(pointer);
}

void Move(PointerEventData& pointer, float dragThreshold) {
    if (!pointer.DraggedObject || pointer.Delta == Vector2())
        return;
    // The distance is taken from the press, not from the last frame. With a threshold of 10 and a
    // press at x = 100, a finger at 106 does nothing yet; at 112 it begins the drag and also gets
    // its first OnDrag in the same frame.
    if (!pointer.IsDragging && glm::distance(pointer.Position, pointer.PressPosition) >= dragThreshold)
        BeginDrag(pointer);
    if (pointer.IsDragging)
        SendPointerEvent(pointer.DraggedObject, &IDragHandler::OnDrag, pointer);
}

// Compares handlers, not hit graphics, so pressing a button's label and releasing over its
// background still counts as a click.
Ref<SceneObject> ClickedObject(const PointerEventData& pointer) {
    const Ref<SceneObject> pressed = FindHandler<IPointerClickHandler>(pointer.HitObject);
    if (!pointer.IsEligibleForClick || !pressed)
        return nullptr;
    return FindHandler<IPointerClickHandler>(HitTest(pointer.Position)) == pressed ? pressed : nullptr;
}

void Release(PointerEventData& pointer) {
    // Settled before OnPointerUp runs, since that handler may move or hide what lies under the
    // finger.
    const Ref<SceneObject> clicked = ClickedObject(pointer);
    pointer.IsDown = false;
    EndPress(pointer);
    SendPointerEvent(clicked, &IPointerClickHandler::OnPointerClick, pointer);
    if (pointer.IsDragging)
        SendPointerEvent(pointer.DraggedObject, &IDragHandler::OnEndDrag, pointer);
    // Cleared only after the last event, so OnPointerUp, OnPointerClick and OnEndDrag can still
    // see whether this was a drag.
    pointer.IsDragging = false;
    pointer.IsEligibleForClick = false;
    pointer.DraggedObject = nullptr;
}

void Cancel(PointerEventData& pointer) {
    // Makes ClickedObject return null, so the release below sends OnPointerUp and OnEndDrag as
    // due, but no click.
    pointer.IsEligibleForClick = false;
    if (pointer.IsDown)
        Release(pointer);
}

}  // namespace

PointerDispatcher::PointerDispatcher() {
    Engine::Current().On(FramePhase::Input) += Bind(this, &PointerDispatcher::Dispatch);
}

void PointerDispatcher::Add(EventSystem& system) {
    _systems.push_back(system);
}

void PointerDispatcher::Remove(EventSystem& system) {
    std::erase_if(_systems, [&](const Ref<EventSystem>& each) { return !each || each.Get() == &system; });
}

Ref<EventSystem> PointerDispatcher::CurrentSystem() const {
    return _systems.empty() ? nullptr : _systems.front();
}

void PointerDispatcher::Dispatch() {
    // Asked for each finger, since a handler may switch the event system off.
    for (const Touch& touch : CurrentDevice().Touch().Touches()) {
        if (const Ref<EventSystem> system = CurrentSystem())
            Follow(touch, system->DragThreshold());
    }
    // Asked again, because a handler called above may have switched the last system off; presses
    // still open are then cancelled in this same frame.
    if (CurrentSystem()) {
        TurnWheel();
        return;
    }
    for (auto& [finger, pointer] : _pointers)
        Cancel(pointer);
}

void PointerDispatcher::Follow(const Touch& touch, float dragThreshold) {
    PointerEventData& pointer = _pointers[touch.FingerId];
    pointer.PointerId = touch.FingerId;
    pointer.Position = touch.Position;
    pointer.Delta = touch.Delta;

    if (touch.Phase == TouchPhase::Began) {
        // Closes a press by the same finger whose end was never reported, before Press overwrites
        // its targets.
        Cancel(pointer);
        Press(pointer);
    } else if (touch.Phase == TouchPhase::Canceled) {
        Cancel(pointer);
    } else if (pointer.IsDown) {
        // Runs before the release, so a last movement past the threshold becomes a drag and rules
        // out the click.
        Move(pointer, dragThreshold);
        if (touch.Phase == TouchPhase::Ended)
            Release(pointer);
    }
}

void PointerDispatcher::TurnWheel() {
    const TouchScreen& screen = CurrentDevice().Touch();
    if (screen.WheelDelta() == Vector2())
        return;
    _wheel.Position = screen.PointerPosition();
    _wheel.ScrollDelta = screen.WheelDelta();
    _wheel.HitObject = HitTest(_wheel.Position);
    SendPointerEvent(FindHandler<IScrollHandler>(_wheel.HitObject), &IScrollHandler::OnScroll, _wheel);
}

}  // namespace throng
