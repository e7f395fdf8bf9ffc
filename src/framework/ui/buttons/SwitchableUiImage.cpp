/*
 * Toggle buttons whose look follows an outside state. A click runs the stored action and then asks
 * the stored function for the state, which Refresh passes to the switchable element and, in
 * SwitchableUiButton, to the label. Initialize supplies both callbacks and should come before
 * Show, which already reads the state.
 */
#include "framework/ui/buttons/SwitchableUiImage.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void SwitchableUiImage::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", _button);
    fields("switchableUiElement", _switchableUiElement);
}

void SwitchableUiImage::Initialize(Action<> clickCallback, IsActive activeDelegate) {
    _clickCallback = std::move(clickCallback);
    _activeDelegate = std::move(activeDelegate);
}

void SwitchableUiImage::Show() {
    // The state may have changed while the button was hidden.
    Refresh();
    OrOwn(_button, *this)->OnClick.AddUnique(Bind(this, &SwitchableUiImage::OnClick));
}

void SwitchableUiImage::Hide() {
    OrOwn(_button, *this)->OnClick -= Bind(this, &SwitchableUiImage::OnClick);
}

void SwitchableUiImage::Refresh() {
    // Without a function the look stays as it was last set.
    if (_activeDelegate)
        Refresh(_activeDelegate());
}

void SwitchableUiImage::Refresh(bool isActive) {
    if (const Ref<SwitchableUiElementBase> element = OrOwn(_switchableUiElement, *this))
        element->SwitchActivity(isActive);
}

void SwitchableUiImage::OnClick() {
    // A copy, as the action may lead to this button being given another.
    const Action<> callback = _clickCallback;
    callback();
    // Comes after the action, so the function reports the new state: if the action turns a setting
    // on, the function returns true and the element is switched to active.
    Refresh();
}

void SwitchableUiButton::Describe(Fields& fields) {
    SwitchableUiImage::Describe(fields);
    fields("text", _text);
    fields("enabledText", _enabledText);
    fields("disabledText", _disabledText);
    fields("enabledColor", _enabledColor);
    fields("disabledColor", _disabledColor);
}

// Reached by virtual call from the parameterless Refresh, so showing and clicking update the label
// too. Unlike the switchable element, the text is required.
void SwitchableUiButton::Refresh(bool isActive) {
    SwitchableUiImage::Refresh(isActive);
    _text->SetText(isActive ? _enabledText : _disabledText);
    _text->SetColor(isActive ? _enabledColor : _disabledColor);
}

}  // namespace throng
