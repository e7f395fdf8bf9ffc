#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace throng {

/// Lines its children up along one axis.
class LineLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    LayoutSize MeasureLayout(int axis) override;

protected:
    explicit LineLayoutGroup(int lineAxis) : _lineAxis(lineAxis) {}

private:
    void Arrange(int axis) override;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    LayoutSize MeasureChild(const RectTransform& child, int axis) const;
    void PlaceInCell(RectTransform& child, int axis, float start, float cellSize) const;
    bool ControlsSize(int axis) const { return axis == HorizontalAxis ? _controlWidth : _controlHeight; }

    int _lineAxis;
    float _spacing = 0;
    // Whether children get the size that they ask for; otherwise they keep the one that they have.
    bool _controlWidth = false;
    bool _controlHeight = false;
    // Whether every child takes a share of the spare room.
    bool _expandWidth = false;
    bool _expandHeight = false;
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(HorizontalAxis) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(VerticalAxis) {}
};

}  // namespace throng
