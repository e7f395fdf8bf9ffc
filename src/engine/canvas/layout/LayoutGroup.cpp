/*
 * Gives layout groups their shared tools: which children take part, how much room there is, and
 * how a child is put at an offset. Subclasses call these from Arrange, one axis at a time, and
 * PlaceChild alters only that axis of the child's placement.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutElement.h"

namespace throng {

void LayoutGroup::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("padding", _padding);
    fields("childAlignment", _childAlignment);
}

void LayoutGroup::SetPadding(const Margins& padding) {
    _padding = padding;
    MarkLayoutDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    _childAlignment = alignment;
    MarkLayoutDirty();
}

Ref<RectTransform> LayoutGroup::RectToPlace(const SceneObject& child) {
    const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
    // A disabled LayoutElement does not keep its child out.
    const bool isIgnored = element && element->IsEnabled() && element->IgnoresLayout();
    return child.IsActiveSelf() && !isIgnored ? child.GetComponent<RectTransform>() : nullptr;
}

int LayoutGroup::CountChildren() const {
    int count = 0;
    ForEachChild([&](RectTransform&) { ++count; });
    return count;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignmentShare(int axis) const {
    const Vector2 point = PointOf(_childAlignment);
    // Vertical points count upwards but offsets run down from the top, so the share is flipped.
    return axis == HorizontalAxis ? point.x : 1 - point.y;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float start, float size) const {
    RectPlacement placement = child.Placement();
    placement.AnchorMin[axis] = placement.AnchorMax[axis] = PointOf(Alignment::TopLeft)[axis];
    placement.SizeDelta[axis] = size;
    // Positions are relative to the top left anchor, with y pointing up. A top padding of 10,
    // start 20 and size 30 put the low edge at -60, and a pivot of 0.5 then gives -45.
    const float lowEdge = axis == HorizontalAxis ? _padding.Left + start : -(_padding.Top + start + size);
    placement.Position[axis] = lowEdge + size * placement.Pivot[axis];
    child.SetPlacement(placement);
}

}  // namespace throng
