/*
 * Measures, shows and stretches a scrollbar for the scroll view that holds it.
 */
#include "framework/ui/scroll/AttachedScrollbar.h"

#include "engine/canvas/widgets/Scrollbar.h"

namespace throng {

float AttachedScrollbar::Room(int axis) const {
    return Bar ? Bar->GetRectTransform().Size()[1 - axis] + Spacing : 0;
}

void AttachedScrollbar::ShowIf(bool isNeeded) const {
    if (Bar)
        Bar->Object().SetActive(isNeeded || Visibility == ScrollbarVisibility::Permanent);
}

void AttachedScrollbar::Stretch(int axis, float corner) const {
    // Needs a bar, which the caller has to check.
    RectTransform& rect = Bar->GetRectTransform();
    RectPlacement placement = rect.Placement();
    placement.AnchorMin[axis] = 0;
    placement.AnchorMax[axis] = 1;
    placement.SizeDelta[axis] = -corner;
    const float startInset = axis == VerticalAxis ? corner : 0;
    // With a corner of 20 and a pivot of 0.5, a horizontal bar gets -10 and leaves its right end
    // free; a vertical one gets 10 and leaves its bottom free.
    placement.Position[axis] = startInset - corner * placement.Pivot[axis];
    rect.SetPlacement(placement);
}

}  // namespace throng
