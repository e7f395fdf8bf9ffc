#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/UiComponent.h"
#include "engine/canvas/input/PointerEvents.h"

namespace throng {

/// A control that a finger presses. Its squash and tints are only drawn, over everything below it, so they never get in
/// the way of tweens, clips or hit tests.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    /// The control's own switch. Off, it is greyed and still absorbs touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    /// Whether it is running and interactable, and no group locks it.
    bool AcceptsInput() const;
    bool IsPressed() const { return _isPressed; }

    float DrawnScale() const;
    Color DrawnTint() const;

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;

protected:
    explicit Selectable(float pressedScale) : _pressedScale(pressedScale) {}

    void OnDisable() override;

private:
    /// 0 at rest and 1 when held; it swings a little below 0 after the release.
    float PressDepth() const;
    void SetPressed(bool isPressed);

    bool _interactable = true;
    float _pressedScale;
    Color _pressedTint{0.92f, 0.92f, 0.92f};
    Color _disabledTint{0.7f, 0.7f, 0.7f};

    bool _isPressed = false;
    float _depthAtChange = 0;
    double _changeTime = 0;
};

}  // namespace throng
