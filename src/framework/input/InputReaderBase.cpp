/*
 * Follows one finger and reports how far it runs ahead of a smoothed position. Bus events start
 * and end the drag, while FixedUpdate reads the touch screen for the movement in between.
 * Initialize and Dispose must be paired, as they hold the bus subscriptions.
 */
#include "framework/input/InputReaderBase.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

// Null when the finger is not in the device's current list.
const Touch* FindTouch(int fingerId) {
    const std::span<const Touch> touches = CurrentDevice().Touch().Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::FingerId);
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace

void InputReaderBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("downEventKey", _downEventKey);
    fields("upEventKey", _upEventKey);
    fields("coefficientOfConvergence", _coefficientOfConvergence);
    fields("shouldCalculateDragging", _shouldCalculateDragging);
}

void InputReaderBase::Initialize() {
    EventsManager::Instance().Subscribe(_downEventKey, this);
    EventsManager::Instance().Subscribe(_upEventKey, this);
}

void InputReaderBase::Dispose() {
    EventsManager::Instance().Unsubscribe(_downEventKey, this);
    EventsManager::Instance().Unsubscribe(_upEventKey, this);
    _isDrag = false;
}

void InputReaderBase::OnEvent(std::string_view key, EventArguments) {
    if (key == _downEventKey)
        OnPointerDown();
    else if (key == _upEventKey)
        OnPointerUp();
}

void InputReaderBase::FixedUpdate() {
    if (!_isDrag || !_shouldCalculateDragging)
        return;
    const Touch* touch = FindTouch(_currentFingerId);
    const Vector2 lag = (touch ? touch->Position : Vector2()) - _prevMousePosition;
    // The lag is measured before this step: at 0.0125 a lag of 80 moves the smoothed position by
    // 1, and listeners still get 80.
    _prevMousePosition += lag * Clamp01(_coefficientOfConvergence);
    OnDrag.Raise({Normalized(lag), lag});
}

void InputReaderBase::OnPointerDown() {
    // A second finger pressed during a drag neither restarts it nor takes it over.
    if (std::exchange(_isDrag, true))
        return;
    const TouchScreen& screen = CurrentDevice().Touch();
    _currentFingerId = screen.Primary() ? screen.Primary()->FingerId : 0;
    _prevMousePosition = screen.PointerPosition();
    OnPointerDownEvent.Raise();
}

void InputReaderBase::OnPointerUp() {
    const std::span<const Touch> touches = CurrentDevice().Touch().Touches();
    // The lifting finger can still be listed, as the Ended check below expects, so a single entry
    // means no other finger remains.
    if (touches.size() <= 1) {
        _isDrag = false;
        OnPointerUpEvent.Raise();
        return;
    }
    const Touch* followed = FindTouch(_currentFingerId);
    const auto next = std::ranges::find_if(touches, &Touch::IsDown);
    // The drag passes on only when the followed finger is the one that lifted.
    if (followed && followed->Phase == TouchPhase::Ended && next != touches.end()) {
        _currentFingerId = next->FingerId;
        // Starting at the new finger makes the lag zero, so the change causes no jump.
        _prevMousePosition = next->Position;
    }
}

}  // namespace throng
