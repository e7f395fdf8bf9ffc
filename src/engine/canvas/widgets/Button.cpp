/*
 * Raises OnClick for a pointer click, provided the button accepts input.
 */
#include "engine/canvas/widgets/Button.h"

namespace throng {

void Button::OnPointerClick(PointerEventData&) {
    if (AcceptsInput())
        OnClick.Raise();
}

}  // namespace throng
