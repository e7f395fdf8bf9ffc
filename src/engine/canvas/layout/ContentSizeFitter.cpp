/*
 * Sets its rect to the preferred size that Layout::Measure finds for the same object, separately
 * for each axis, and leaves an axis alone unless its flag is on.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

namespace throng {

void ContentSizeFitter::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    if (_fitWidth)
        Fit(HorizontalAxis);
}

void ContentSizeFitter::SetLayoutVertical() {
    if (_fitHeight)
        Fit(VerticalAxis);
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform& rect = GetRectTransform();
    rect.SetSize(axis, Layout::Measure(rect, axis).Preferred);
}

}  // namespace throng
