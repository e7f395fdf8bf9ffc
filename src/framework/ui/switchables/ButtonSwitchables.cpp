/*
 * Implements two switchables for buttons: one turns a button on and off in the way that
 * _switchType selects, the other swaps its impact info. The base's SwitchActivity applies the
 * inversion first, so SetActivity gets the final state.
 */
#include "framework/ui/switchables/ButtonSwitchables.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/buttons/FeedbackButtons.h"

namespace throng {

void SwitchableUiButtonElement::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("button", _button);
    fields("switchType", _switchType);
}

void SwitchableUiButtonElement::SetActivity(bool isActive) {
    const Ref<Button> button = OrOwn(_button, *this);
    switch (_switchType) {
    case SwitchType::Enabling: button->SetEnabled(isActive); break;
    case SwitchType::Interactable: button->SetInteractable(isActive); break;
    // If the button sits on this component's own object, that object goes inactive too, and
    // turning it back on takes a SwitchActivity call from elsewhere.
    case SwitchType::Activity: button->Object().SetActive(isActive); break;
    // This is the default, so a switch has no effect until data picks a type.
    case SwitchType::None: break;
    }
}

void SwitchableUiImpactButtonElement::Describe(Fields& fields) {
    SwitchableUiElementBase::Describe(fields);
    fields("impactButton", _impactButton);
    fields("enableImpact", _enableImpact);
    fields("disableImpact", _disableImpact);
}

void SwitchableUiImpactButtonElement::SetActivity(bool isActive) {
    // The whole info is replaced, so what data leaves out for one state is not filled in from the
    // other.
    OrOwn(_impactButton, *this)->SetImpactInfo(isActive ? _enableImpact : _disableImpact);
}

}  // namespace throng
