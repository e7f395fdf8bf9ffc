/*
 * Ties the ping-pong motion to the element's activity: each switch goes to the base class first,
 * then starts or stops the motion.
 */
#include "game/hud/MovingTutorialUiController.h"

#include "framework/ui/elements/PingPongUiElement.h"

namespace throng {

void MovingTutorialUiController::Describe(Fields& fields) {
    SwitchableByInputUiElement::Describe(fields);
    fields("pingPongUiElement", _pingPongUiElement);
    fields("defaultAvailability", _defaultAvailability);
}

void MovingTutorialUiController::Show() {
    SwitchableByInputUiElement::Show();
    // Comes after the base's Show(), so the configured default decides whether the motion runs at
    // first.
    SwitchActivity(_defaultAvailability);
}

void MovingTutorialUiController::SwitchActivity(bool isActive) {
    SwitchableByInputUiElement::SwitchActivity(isActive);
    if (isActive)
        _pingPongUiElement->StartMoving();
    else
        _pingPongUiElement->StopMoving();
}

}  // namespace throng
