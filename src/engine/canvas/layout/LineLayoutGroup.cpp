/*
 * Measures and places children in a row or column. Along the line their sizes add up; across it
 * the largest counts. Arrange first lets children that keep their own size fit themselves, then
 * gives each child a cell, and PlaceInCell puts the child inside it. MeasureChild feeds both
 * measuring and arranging, so both use the same figures.
 */
#include "engine/canvas/layout/LineLayoutGroup.h"

#include <algorithm>

namespace throng {

void LineLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
    fields("controlWidth", _controlWidth);
    fields("controlHeight", _controlHeight);
    fields("expandWidth", _expandWidth);
    fields("expandHeight", _expandHeight);
}

void LineLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkLayoutDirty();
}

LayoutSize LineLayoutGroup::MeasureLayout(int axis) {
    const bool isAlong = axis == _lineAxis;
    const auto combine = [&](float& total, float value) { total = isAlong ? total + value : std::max(total, value); };

    LayoutSize total{0, 0, 0};
    ForEachChild([&](const RectTransform& child) {
        const LayoutSize size = MeasureChild(child, axis);
        combine(total.Min, size.Min);
        combine(total.Preferred, size.Preferred);
        combine(total.Flexible, size.Flexible);
    });
    // Three children with a spacing of 10 have gaps of 20; the lower bound keeps an empty group
    // from getting a negative gap.
    const float gaps = isAlong ? _spacing * static_cast<float>(std::max(0, CountChildren() - 1)) : 0;
    const float extra = gaps + Padding().Total()[axis];
    return {total.Min + extra, total.Preferred + extra, total.Flexible};
}

LayoutSize LineLayoutGroup::MeasureChild(const RectTransform& child, int axis) const {
    const float present = child.Size()[axis];
    // A child that keeps its size reports it as both minimum and preferred, so its cell does not
    // shrink below it. With expansion on, the cell can still grow around the child.
    LayoutSize size = ControlsSize(axis) ? Layout::Measure(child, axis) : LayoutSize{present, present, 0};
    if (axis == HorizontalAxis ? _expandWidth : _expandHeight)
        size.Flexible = std::max(size.Flexible, 1.0f);
    return size;
}

void LineLayoutGroup::Arrange(int axis) {
    // A child that fits itself to its contents must do so before its size is read.
    if (!ControlsSize(axis))
        ForEachChild([&](RectTransform& child) { Layout::FitSelf(child, axis); });
    if (axis == _lineAxis)
        ArrangeAlong(axis);
    else
        ArrangeAcross(axis);
}

void LineLayoutGroup::ArrangeAlong(int axis) {
    const LayoutSize total = MeasureLayout(axis);
    // The full size, padding included, because the totals from MeasureLayout include padding and
    // gaps too.
    const float room = GetRectTransform().Size()[axis];
    const float growth = InverseLerp(total.Min, total.Preferred, room);
    // With a minimum of 100 and a preferred total of 200, a room of 150 leaves no spare and growth
    // is 0.5. A room of 260 leaves 60, or 30 per weight if the weights add up to 2. A room of 80
    // gives -20, so centred children start at -10 and overflow both ends equally.
    const float spare = room - std::max(total.Min, std::min(room, total.Preferred));
    const float sparePerWeight = spare > 0 && total.Flexible > 0 ? spare / total.Flexible : 0;

    // When weights take up the spare room, none is left for alignment to shift.
    float start = sparePerWeight > 0 ? 0 : spare * AlignmentShare(axis);
    ForEachChild([&](RectTransform& child) {
        const LayoutSize size = MeasureChild(child, axis);
        const float cellSize = Lerp(size.Min, size.Preferred, growth) + size.Flexible * sparePerWeight;
        PlaceInCell(child, axis, start, cellSize);
        start += cellSize + _spacing;
    });
}

void LineLayoutGroup::ArrangeAcross(int axis) {
    const float room = InnerSize(axis);
    ForEachChild([&](RectTransform& child) {
        const LayoutSize size = MeasureChild(child, axis);
        // In a room of 100, a child that prefers 60 gets 60, or 100 if it is flexible; one with a
        // minimum of 120 gets 120 and overflows.
        const float cellSize = std::max(size.Min, size.Flexible > 0 ? room : std::min(room, size.Preferred));
        PlaceInCell(child, axis, (room - cellSize) * AlignmentShare(axis), cellSize);
    });
}

void LineLayoutGroup::PlaceInCell(RectTransform& child, int axis, float start, float cellSize) const {
    const float size = ControlsSize(axis) ? cellSize : child.Size()[axis];
    PlaceChild(child, axis, start + (cellSize - size) * AlignmentShare(axis), size);
}

}  // namespace throng
