/*
 * Keeps the list of fingers held on a touch area and raises the shared events as it changes. A
 * press or release is first checked against the source that holds the area, then the list is
 * updated, and only then is the event raised, so handlers read the new count.
 */
#include "framework/input/ButtonPointerListener.h"

#include "engine/scene/Engine.h"

namespace throng {

namespace {

struct PointerListenerEvents {
    ButtonPointerListener::PointerEvent OnDown;
    ButtonPointerListener::PointerEvent OnUp;
};

}  // namespace

ButtonPointerListener::PointerEvent& ButtonPointerListener::OnDown() {
    return EngineState<PointerListenerEvents>().OnDown;
}

ButtonPointerListener::PointerEvent& ButtonPointerListener::OnUp() {
    return EngineState<PointerListenerEvents>().OnUp;
}

void ButtonPointerListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("downKey", _downKey);
    fields("upKey", _upKey);
}

void ButtonPointerListener::ProcessPointerDown(PointerEventData& pointer, CurrentControlType controlType) {
    if (_currentControlType != CurrentControlType::None && _currentControlType != controlType)
        return;
    _currentControlType = controlType;
    // A finger that lifted while this object was off never said so, and must not count as held.
    std::erase_if(_pointers, [&](const Ref<PointerEventData>& held) {
        // Dropping the same id as well keeps a finger listed once, and its new press becomes the
        // last.
        return !held || !held->IsDown || held->PointerId == pointer.PointerId;
    });
    _pointers.emplace_back(pointer);
    Announce(OnDown(), _downKey, pointer);
}

void ButtonPointerListener::ProcessPointerUp(PointerEventData& pointer, CurrentControlType controlType) {
    if (controlType != _currentControlType)
        return;
    std::erase(_pointers, Ref(pointer));
    FinishRelease(pointer);
}

void ButtonPointerListener::ForcePointerUp() {
    // The list is emptied before the event, so handlers count 0 fingers; the latest press is the
    // one announced.
    if (!_pointers.empty())
        FinishRelease(std::exchange(_pointers, {}).back());
}

void ButtonPointerListener::Announce(PointerEvent& event, const std::string& key, Ref<PointerEventData> pointer) {
    // A handler may cause another announcement, such as ForcePointerUp during OnDown, and the
    // outer finger must be back afterwards.
    const Ref<PointerEventData> outer = std::exchange(_processPointer, pointer);
    event.Raise(key, *this);
    _processPointer = outer;
}

void ButtonPointerListener::FinishRelease(Ref<PointerEventData> pointer) {
    // With two fingers down, the first release keeps the source and the second frees it.
    if (_pointers.empty())
        _currentControlType = CurrentControlType::None;
    Announce(OnUp(), _upKey, pointer);
}

}  // namespace throng
