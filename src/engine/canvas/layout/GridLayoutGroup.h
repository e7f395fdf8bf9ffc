#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace throng {

/// Puts its children in cells of one size, row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    Vector2 CellSize() const { return _cellSize; }
    Vector2 Spacing() const { return _spacing; }

    LayoutSize MeasureLayout(int axis) override;

private:
    void Arrange(int axis) override;
    /// Columns and rows for that many children.
    Vector2Int GridFor(int count) const;
    float LengthOf(int cells, int axis) const;

    Vector2 _cellSize{100};
    Vector2 _spacing;
    // With neither set, a row has as many cells as fit.
    int _columns = 0;
    int _rows = 0;
};

}  // namespace throng
