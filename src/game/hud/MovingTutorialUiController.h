#pragma once

#include "framework/ui/state/SwitchableByInputUiElements.h"

namespace throng {

class PingPongUiElement;

/// The hand that shows how to steer, and leaves while a finger is down.
class MovingTutorialUiController : public SwitchableByInputUiElement {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void SwitchActivity(bool isActive) override;

private:
    Ref<PingPongUiElement> _pingPongUiElement;
    bool _defaultAvailability = false;
};

}  // namespace throng
