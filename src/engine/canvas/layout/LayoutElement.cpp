/*
 * Holds sizes set by hand and reports them unchanged for the axis asked, so a negative one stays
 * without an opinion. Every setter marks the layout dirty, even if the value is the same.
 */
#include "engine/canvas/layout/LayoutElement.h"

namespace throng {

void LayoutElement::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("ignoreLayout", _ignoreLayout);
    fields("minSize", _minSize);
    fields("preferredSize", _preferredSize);
    fields("flexibleSize", _flexibleSize);
}

// LayoutGroup reads this flag when it picks the children to place.
void LayoutElement::SetIgnoreLayout(bool shouldIgnore) {
    _ignoreLayout = shouldIgnore;
    MarkLayoutDirty();
}

void LayoutElement::SetPreferredSize(Vector2 size) {
    _preferredSize = size;
    MarkLayoutDirty();
}

void LayoutElement::SetMinSize(Vector2 size) {
    _minSize = size;
    MarkLayoutDirty();
}

void LayoutElement::SetFlexibleSize(Vector2 weights) {
    _flexibleSize = weights;
    MarkLayoutDirty();
}

LayoutSize LayoutElement::MeasureLayout(int axis) {
    return {_minSize[axis], _preferredSize[axis], _flexibleSize[axis]};
}

}  // namespace throng
