/*
 * Implements the rows of the debug menu and the lookup of their templates. Rows exchange values
 * with their entries as text, so an entry need not know which widget is behind its row. A row
 * raises OnApplied, and the entry then reads Value and parses it.
 */
#include "framework/services/debug/MarketingUiElements.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Toggle.h"
#include "framework/services/debug/MarketingValues.h"

#include <algorithm>

namespace throng::Marketing {

void UiElementBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("label", _label);
    fields("applyButton", _applyButton);
}

void UiElementBase::SetLabel(const std::string& label) {
    _label->SetText(label);
    Object().SetName(label);
}

void UiElementBase::OnCreate() {
    // The apply button is optional: a toggle row can do without one, since its switch applies by
    // itself.
    if (_applyButton)
        _applyButton->OnClick += Bind(this, [this] { OnApplied.Raise(); });
}

void ToggleUiElement::Describe(Fields& fields) {
    UiElementBase::Describe(fields);
    fields("toggle", _toggle);
}

std::string ToggleUiElement::Value() const {
    return ValueText(_toggle->IsOn());
}

void ToggleUiElement::SetValue(std::string_view value) {
    // Set without notifying, then raised once by hand: the value is applied exactly once, even if
    // the switch already stood there. Text that is neither true nor false turns it off.
    _toggle->SetOnWithoutNotify(ParseValue<bool>(value).value_or(false));
    OnApplied.Raise();
}

void ToggleUiElement::OnCreate() {
    // Keeps the base's subscription, so an apply button still works on a toggle row.
    UiElementBase::OnCreate();
    _toggle->OnValueChanged += Bind(this, [this](bool) { OnApplied.Raise(); });
}

void FieldUiElement::Describe(Fields& fields) {
    UiElementBase::Describe(fields);
    fields("text", _text);
}

std::string FieldUiElement::Value() const {
    return _text->GetText();
}

void FieldUiElement::SetValue(std::string_view value) {
    // Raises nothing, unlike a toggle row: a default put in a field waits for the apply button.
    _text->SetText(std::string(value));
}

void EnumUiElement::Describe(Fields& fields) {
    UiElementBase::Describe(fields);
    fields("dropdown", _dropdown);
}

std::string EnumUiElement::Value() const {
    return _dropdown->SelectedText();
}

void EnumUiElement::SetValues(const std::vector<std::string>& values) {
    _dropdown->AddOptions(values);
}

void UiElementInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("uiElement", UiElement);
}

void UiElementsContainer::Describe(Fields& fields) {
    fields("elementInfos", _elementInfos);
}

Ref<UiElementBase> UiElementsContainer::ElementByType(FeatureType type) const {
    // If a kind is listed twice, the first template wins.
    const auto found = std::ranges::find(_elementInfos, type, &UiElementInfo::Type);
    // AddElement relies on the null to log and drop the entry.
    return found != _elementInfos.end() ? found->UiElement : nullptr;
}

}  // namespace throng::Marketing
