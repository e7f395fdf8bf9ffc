/*
 * Works out a grid of columns and rows from the child count, then uses it both to report the
 * group's size and to place the children. GridFor serves both, so measuring and arranging agree as
 * long as the width and the children stay the same. A free grid depends on the rect's current
 * width, so that must be set before heights are measured.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include "engine/data/CountField.h"

#include <algorithm>

namespace throng {

namespace {

/// Lets a row hold cells that fit it but for a rounding error.
constexpr float FitTolerance = 0.01f;

int DivideRoundingUp(int count, int groupSize) {
    return (count + groupSize - 1) / groupSize;
}

}  // namespace

void GridLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", _cellSize);
    fields("spacing", _spacing);
    DescribeCount(fields, "columns", _columns);
    DescribeCount(fields, "rows", _rows);
    fields.Require(_columns <= 0 || _rows <= 0, "a grid fixes its columns or its rows, not both");
}

Vector2Int GridLayoutGroup::GridFor(int count) const {
    int columns = _columns;
    if (_rows > 0)
        columns = DivideRoundingUp(count, _rows);
    else if (_columns <= 0)
        columns = FloorToInt((InnerSize(HorizontalAxis) + _spacing.x + FitTolerance) / (_cellSize.x + _spacing.x));
    // A fixed column count stands even with fewer children. At least one column remains, so the
    // divisions by it hold for an empty group.
    columns = std::max(1, _columns > 0 ? columns : std::min(columns, count));
    return {columns, DivideRoundingUp(count, columns)};
}

float GridLayoutGroup::LengthOf(int cells, int axis) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

LayoutSize GridLayoutGroup::MeasureLayout(int axis) {
    const int cells = GridFor(CountChildren())[axis];
    // Only a free grid can wrap down to a single column, so only its minimum width is that of one
    // cell.
    const bool canNarrow = axis == HorizontalAxis && _columns <= 0 && _rows <= 0;
    const float padding = Padding().Total()[axis];
    return {.Min = padding + LengthOf(canNarrow ? 1 : cells, axis), .Preferred = padding + LengthOf(cells, axis)};
}

void GridLayoutGroup::Arrange(int axis) {
    const Vector2Int grid = GridFor(CountChildren());
    const float start = (InnerSize(axis) - LengthOf(grid[axis], axis)) * AlignmentShare(axis);
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        const Vector2 cell(index % grid.x, index / grid.x);
        PlaceChild(child, axis, start + cell[axis] * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++index;
    });
}

}  // namespace throng
