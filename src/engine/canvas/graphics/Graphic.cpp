/*
 * Holds what drawn components have in common: their saved fields, their animated properties and
 * the test of a touch against the padded rect.
 */
#include "engine/canvas/graphics/Graphic.h"

namespace throng {

void Graphic::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("color", _color);
    fields("raycastTarget", _raycastTarget);
    fields("raycastPadding", _raycastPadding);
    fields("invertMask", _invertMask);
}

void Graphic::ListAnimatedProperties(AnimatedProperties& properties) {
    properties.Add("color", this, &Graphic::GetColor, &Graphic::SetColor);
    // Alpha is a part of the colour, so animating both writes the same value twice.
    properties.Add("alpha", this, &Graphic::Alpha, &Graphic::SetAlpha);
}

bool Graphic::IsHit(Vector2 screenPoint) const {
    const RectTransform& transform = GetRectTransform();
    const Rect rect = transform.GetRect();
    const std::optional<Vector2> point = transform.ScreenToLocal(screenPoint);
    // A screen point with no local counterpart is a miss. With 10 of padding on every side, a rect
    // from 0 to 40 takes points from -10 to 50.
    return point && Rect{rect.Min - _raycastPadding.Min(), rect.Max + _raycastPadding.Max()}.Contains(*point);
}

}  // namespace throng
