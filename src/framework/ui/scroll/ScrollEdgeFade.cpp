/*
 * Sets the alpha of two fades from how much content is hidden beyond each end of one axis, the
 * vertical one if the view can scroll that way. The scroll position splits the hidden length
 * between the two ends.
 */
#include "framework/ui/scroll/ScrollEdgeFade.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/data/Fields.h"
#include "framework/ui/scroll/CustomScrollRect.h"

namespace throng {

void ScrollEdgeFade::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("scrollRect", _scrollRect);
    fields("start", _start);
    fields("end", _end);
    fields("length", _length);
    fields.Require(_length > 0,
                   "length must be above 0: it is how much hidden content brings a fade to its full "
                   "strength",
                   "length");
}

void ScrollEdgeFade::LateUpdate() {
    if (!_scrollRect || !_scrollRect->Content())
        return;
    const int axis = _scrollRect->Vertical() ? CustomScrollRect::AxisY : CustomScrollRect::AxisX;
    const float hidden = std::max(_scrollRect->Content()->Size()[axis] - _scrollRect->ViewRect().Size()[axis], 0.0f);
    // A vertical position of 1 is the top, and a horizontal one of 0 the left: the start of either.
    const float position = Clamp01(_scrollRect->NormalizedPosition()[axis]);
    // With 600 hidden and a vertical position of 0.9, 60 lies above and 540 below, so at a length
    // of 120 the fades get 0.5 and 1.
    const float pastStart = hidden * (axis == CustomScrollRect::AxisY ? 1 - position : position);
    for (const auto& [fade, beyond] : {std::pair(_start, pastStart), std::pair(_end, hidden - pastStart)}) {
        if (fade)
            fade->SetAlpha(Clamp01(beyond / _length));
    }
}

}  // namespace throng
