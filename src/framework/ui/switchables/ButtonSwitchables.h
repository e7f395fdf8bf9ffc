#pragma once

#include "framework/device/GameImpactInfo.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

class Button;
class ImpactButton;

/// Switches a button: its component, its interactable flag or its whole object.
class SwitchableUiButtonElement : public SwitchableUiElementBase {
public:
    enum class SwitchType { None, Enabling, Interactable, Activity };

    void Describe(Fields& fields) override;

private:
    void SetActivity(bool isActive) override;

    Ref<Button> _button;
    SwitchType _switchType = SwitchType::None;
};

/// Gives a button another haptic and sound for each state.
class SwitchableUiImpactButtonElement : public SwitchableUiElementBase {
public:
    void Describe(Fields& fields) override;

private:
    void SetActivity(bool isActive) override;

    Ref<ImpactButton> _impactButton;
    GameImpactInfo _enableImpact;
    GameImpactInfo _disableImpact;
};

}  // namespace throng
