#pragma once

#include "engine/canvas/UiComponent.h"

namespace throng {

/// Draws the graphics below it, in sibling order. A root canvas, one with no canvas above it, fills the screen.
/// Disabled, it hides everything below it from eye and finger, while the objects stay active and keep updating.
class Canvas final : public UiComponent {
public:
    void Describe(Fields& fields) override;

    bool IsRoot() const;
    /// Whether a nested canvas is ordered by its own sorting order and not by its place among its siblings.
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool shouldOverride) { _overrideSorting = shouldOverride; }
    /// Higher lies on top.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    void OnCreate() override;
    void OnParentChanged() override;

    bool _overrideSorting = false;
    int _sortingOrder = 0;
};

/// A switch for a canvas's input: while it is disabled, touches pass through everything below it, except where a nested
/// canvas has an enabled one. A canvas needs none to take touches.
class GraphicRaycaster final : public Component {};

}  // namespace throng
