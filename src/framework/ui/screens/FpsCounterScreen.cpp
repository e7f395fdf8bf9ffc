/*
 * Passes a request to switch the frame counter on to its element, leaving the screen's own shown
 * state as it is.
 */
#include "framework/ui/screens/FpsCounterScreen.h"

#include "engine/data/Fields.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void FpsCounterScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("switchableUiElement", _switchableUiElement);
}

void FpsCounterScreen::SwitchActivity(bool isActive) {
    _switchableUiElement->SwitchActivity(isActive);
}

}  // namespace throng
