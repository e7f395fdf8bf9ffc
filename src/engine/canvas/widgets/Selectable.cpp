/*
 * Computes a control's squash and tint from the time since it was last pressed or released. Just
 * the depth and time of that change are stored, so no step per frame is needed: PressDepth works
 * out the present depth whenever DrawnScale or DrawnTint asks.
 */
#include "engine/canvas/widgets/Selectable.h"

#include "engine/canvas/CanvasGroup.h"

namespace throng {

namespace {

// Per second.
constexpr float PressRate = 45;
constexpr float SpringDamping = 13;
constexpr float SpringRadians = 28;

// By then the swing has shrunk to exp(-6.5), about 0.0015 of its start, so the cut to 0 does not
// show.
constexpr float SettleSeconds = 0.5f;

}  // namespace

void Selectable::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("interactable", _interactable);
    fields("pressedScale", _pressedScale);
    fields("pressedTint", _pressedTint);
    fields("disabledTint", _disabledTint);
}

bool Selectable::AcceptsInput() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(Object());
}

float Selectable::DrawnScale() const {
    return LerpUnclamped(1.0f, _pressedScale, PressDepth());
}

Color Selectable::DrawnTint() const {
    // A control locked only by its group keeps its normal tint.
    return _interactable ? Lerp(Color::White(), _pressedTint, PressDepth()) : _disabledTint;
}

void Selectable::OnPointerDown(PointerEventData&) {
    SetPressed(AcceptsInput());
}

void Selectable::OnPointerUp(PointerEventData&) {
    SetPressed(false);
}

void Selectable::OnDisable() {
    _isPressed = false;
    _depthAtChange = 0;
}

float Selectable::PressDepth() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - _changeTime);
    if (_isPressed)
        return LerpUnclamped(1.0f, _depthAtChange, std::exp(-PressRate * elapsed));
    if (elapsed >= SettleSeconds)
        return 0;
    return _depthAtChange * std::exp(-SpringDamping * elapsed) * std::cos(SpringRadians * elapsed);
}

void Selectable::SetPressed(bool isPressed) {
    if (isPressed == _isPressed)
        return;
    // The depth has to be read before the time and flag change, as it depends on both; a release
    // halfway through a press then starts from the depth reached.
    _depthAtChange = PressDepth();
    _changeTime = Time::RealNow();
    _isPressed = isPressed;
}

}  // namespace throng
