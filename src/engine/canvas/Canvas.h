#pragma once

#include "engine/canvas/UiComponent.h"
#include "engine/render/OverlayList.h"

namespace throng {

/// Draws the graphics, models and particles below it, in sibling order. A root canvas, one with no canvas above it,
/// fills the screen. Disabled, it hides everything below it from eye and finger, while the objects stay active and keep
/// updating.
class Canvas final : public UiComponent, public OverlayHost {
public:
    void Describe(Fields& fields) override;

    /// The outermost canvas on or above the object, or null.
    static Ref<Canvas> RootOf(const SceneObject& object);
    /// Whether the object is active and on a canvas, and every canvas above it is enabled.
    static bool IsShowing(const SceneObject& object);

    bool IsRoot() const { return !Outer(); }
    /// Whether a nested canvas is ordered by its own sorting order and not by its place among its siblings.
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool shouldOverride) { _overrideSorting = shouldOverride; }
    /// Higher lies on top.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    void OnCreate() override;
    void OnParentChanged() override;
    Ref<Canvas> Outer() const;

    bool _overrideSorting = false;
    int _sortingOrder = 0;
};

/// A switch for a canvas's input: while it is disabled, touches pass through everything below it, except where a nested
/// canvas has an enabled one. A canvas needs none to take touches.
class GraphicRaycaster final : public Component {};

}  // namespace throng
