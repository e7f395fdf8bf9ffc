/*
 * Turns the place of a handle on its track into a value and back. The work is done in shares of
 * the track from its left or bottom end, and a reversed direction is turned over only in
 * HandleStart and OnDrag. OnPointerDown sets the grip that OnDrag subtracts, so a press has to
 * come before a drag.
 */
#include "engine/canvas/widgets/Scrollbar.h"

namespace throng {

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("handle", _handle);
    fields("direction", _direction);
    fields("value", _value);
    fields("size", _size);
}

void Scrollbar::SetValue(float value) {
    if (value == _value)
        return;
    SetValueWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    _value = value;
    PlaceHandle();
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    const std::optional<float> point = TrackPointAt(pointer.Position);
    if (!point)
        return;
    _grip = *point - HandleStart();
    // A press beside the handle takes it by the middle and moves it there at once. With size 0.2
    // and value 0, a press at 0.7 gives (0.7 - 0.1) / 0.8 = 0.75, which puts the handle at 0.6 to
    // 0.8.
    if (_grip < 0 || _grip > _size) {
        _grip = _size / 2;
        OnDrag(pointer);
    }
}

void Scrollbar::OnDrag(PointerEventData& pointer) {
    const std::optional<float> point = TrackPointAt(pointer.Position);
    // A handle that fills the track has no way to go, and the division below would be by zero.
    if (!point || _size >= 1 || !AcceptsInput())
        return;
    const float share = Clamp01((*point - _grip) / (1 - _size));
    SetValue(IsReversed() ? 1 - share : share);
}

int Scrollbar::SlideAxis() const {
    const bool isLevel = _direction == ScrollbarDirection::LeftToRight || _direction == ScrollbarDirection::RightToLeft;
    return isLevel ? HorizontalAxis : VerticalAxis;
}

bool Scrollbar::IsReversed() const {
    return _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom;
}

float Scrollbar::HandleStart() const {
    // Only the drawn place is clamped; a value of 1.2 is kept as it is.
    return Clamp01(IsReversed() ? 1 - _value : _value) * (1 - _size);
}

std::optional<float> Scrollbar::TrackPointAt(Vector2 screenPoint) const {
    const Ref<RectTransform> track = _handle ? _handle->ParentRect() : nullptr;
    const std::optional<Vector2> point = track ? track->ScreenToLocal(screenPoint) : std::nullopt;
    if (!point)
        return std::nullopt;
    const Rect rect = track->GetRect();
    return InverseLerp(rect.Min[SlideAxis()], rect.Max[SlideAxis()], (*point)[SlideAxis()]);
}

void Scrollbar::PlaceHandle() {
    if (!_handle)
        return;
    Vector2 min(0);
    Vector2 max(1);
    min[SlideAxis()] = HandleStart();
    max[SlideAxis()] = HandleStart() + _size;
    _handle->SetAnchors(min, max);
}

}  // namespace throng
