/*
 * Switches the drawn joystick on and off, finds its rect and places the stick. The switcher is
 * optional, and without one SetActive does nothing. SetDirection in the drag version expects a
 * direction of unit length, because only the magnitude is limited to the circle.
 */
#include "framework/ui/joystick/CommonInputUiElement.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void CommonInputUiElementBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("switcher", _switcher);
    fields("rectTransform", _rectTransform);
}

void CommonInputUiElementBase::SetActive(bool isActive) {
    if (_switcher)
        _switcher->SwitchActivity(isActive);
}

RectTransform& CommonInputUiElementBase::GetRectTransform() const {
    return *OrOwn(_rectTransform, *this);
}

void CommonInputUiElementDrag::Describe(Fields& fields) {
    CommonInputUiElementBase::Describe(fields);
    fields("stick", _stick);
    fields("backgroundImage", _backgroundImage);
}

void CommonInputUiElementDrag::SetDirection(Vector2 direction, float magnitude) {
    const float radius = _backgroundImage->GetRectTransform().Size().x / 2;
    // A background 200 wide has a radius of 100, so along (1, 0) a magnitude of 150 puts the stick
    // at x = 100 and one of 40 at x = 40.
    _stick->SetLocalPosition({direction * Clamp(magnitude, 0.0f, radius), 0});
}

}  // namespace throng
