#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class SwitchableUiElementBase;

/// The screen of the frame counter. It stays shown; only its element is switched.
class FpsCounterScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;

    void SwitchActivity(bool isActive);

private:
    Ref<SwitchableUiElementBase> _switchableUiElement;
};

}  // namespace throng
