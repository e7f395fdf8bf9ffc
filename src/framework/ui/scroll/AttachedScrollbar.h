#pragma once

#include "engine/base/Ref.h"

namespace throng {

class RectTransform;
class Scrollbar;

enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

/// The optional scrollbar of one axis of a scroll view. The horizontal one lies along the bottom edge, and the vertical
/// one along the right edge.
struct AttachedScrollbar {
    Ref<Scrollbar> Bar;
    ScrollbarVisibility Visibility = ScrollbarVisibility::Permanent;
    float Spacing = 0;  ///< Between the bar and a viewport that makes room for it.

    /// What it takes from the viewport, across the axis along which it scrolls.
    float Room(int axis) const;
    void ShowIf(bool isNeeded) const;
    /// Stretches it along its axis, but for the corner that the other bar takes.
    void Stretch(int axis, float corner) const;
};

}  // namespace throng
