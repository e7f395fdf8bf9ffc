/*
 * Gives an info panel its look by walking a list of elements: those whose type equals the
 * requested one are switched on and given the text, the rest are switched off. A matching element
 * also decides whether the action button's object is active. Selection is passed to every element,
 * matching or not, so a look that is switched on later has already been told about it.
 */
#include "framework/shop/buttons/ShopButtonInfoSwitchable.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void ShopButtonInfoSwitchableUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", _type);
    fields("switchable", _switchable);
    fields("selectionSwitcher", _selectionSwitcher);
    fields("text", _text);
    fields("shouldVisibleButton", _shouldVisibleButton);
}

void ShopButtonInfoSwitchableUiElement::SetText(std::string_view text) {
    if (_text)
        _text->SetText(text);
}

void ShopButtonInfoSwitchableUiElement::SwitchActivity(bool isActive) {
    OrOwn(_switchable, *this)->SwitchActivity(isActive);
}

void ShopButtonInfoSwitchableUiElement::SwitchSelection(bool isSelected) {
    if (_selectionSwitcher)
        _selectionSwitcher->SwitchActivity(isSelected);
}

void ShopButtonInfoSwitchable::Describe(Fields& fields) {
    ShopButtonInfoPanelBase::Describe(fields);
    fields("actionButton", _actionButton);
    fields("elements", _elements);
}

void ShopButtonInfoSwitchable::SetTextPanel(TextPanelTypes type, std::string_view text) {
    bool hasLook = false;
    for (const Ref<ShopButtonInfoSwitchableUiElement>& element : _elements) {
        const bool isMatch = element->Type() == type;
        element->SwitchActivity(isMatch);
        if (!isMatch)
            continue;
        hasLook = true;
        element->SetText(text);
        _actionButton->Object().SetActive(element->ShouldVisibleButton());
    }
    // Without a match the loop leaves the action button as it was and the panel's whole object is
    // turned off. The next kind that has a look turns it on again.
    Object().SetActive(hasLook);
}

void ShopButtonInfoSwitchable::SwitchSelection(bool isSelected) {
    for (const Ref<ShopButtonInfoSwitchableUiElement>& element : _elements)
        element->SwitchSelection(isSelected);
}

}  // namespace throng
