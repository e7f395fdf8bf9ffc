/*
 * Forwards text and change listeners to an InputField, which each call looks up afresh with OrOwn.
 * Where that finds no field, reading gives an empty string, and writes and listener calls do
 * nothing.
 */
#include "framework/ui/texts/InputFieldUniversal.h"

#include "engine/canvas/widgets/InputField.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void InputFieldUniversal::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("inputField", _inputField);
}

std::string InputFieldUniversal::GetText() const {
    const Ref<InputField> field = OrOwn(_inputField, *this);
    return field ? field->GetText() : std::string();
}

void InputFieldUniversal::SetText(std::string_view text) {
    if (const Ref<InputField> field = OrOwn(_inputField, *this))
        field->SetText(text);
}

// A listener passed in while no field is found is not kept for later, so the caller has to add it
// again.
void InputFieldUniversal::ValueChangedAddListener(Action<const std::string&> listener) {
    if (const Ref<InputField> field = OrOwn(_inputField, *this))
        field->OnValueChanged.AddUnique(std::move(listener));
}

void InputFieldUniversal::ValueChangedRemoveListener(const Action<const std::string&>& listener) {
    if (const Ref<InputField> field = OrOwn(_inputField, *this))
        field->OnValueChanged -= listener;
}

}  // namespace throng
