/*
 * Keeps a chosen index into a list of options, shows its text in the label and opens a separate
 * list object to choose from. A click opens the list, and Choose closes it and sets the value.
 * Update and OnDisable close it when the dropdown can no longer be used.
 */
#include "engine/canvas/widgets/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/DropdownList.h"
#include "engine/scene/Objects.h"

namespace throng {

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", _options);
    fields("value", _value);
    fields("label", _label);
    fields("visibleOptions", _visibleOptions);
    fields("highlightColor", _highlightColor);
    // Zero is allowed even without options, which is the value an empty dropdown holds.
    fields.Require(_value == 0 || (_value > 0 && _value < std::ssize(_options)), "value must be an option's index",
                   "value");
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Close();
    _options.insert(_options.end(), options.begin(), options.end());
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // With three options, 5 becomes 2 and -1 becomes 0. With none, the upper bound is -1 and the
    // result is still 0.
    index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (index == _value)
        return;
    _value = index;
    ShowValue();
    OnValueChanged.Raise(index);
}

std::string Dropdown::SelectedText() const {
    return _options.empty() ? std::string() : _options[_value];
}

void Dropdown::Open() {
    if (!IsOpen() && !_options.empty() && Canvas::IsShowing(Object()))
        _list = DropdownList::Create(*this);
}

void Dropdown::Close() {
    // The reference is cleared first, so a Close reached again while the list is being switched
    // off finds nothing to do.
    if (const Ref<SceneObject> list = std::exchange(_list, nullptr)) {
        list->SetActive(false);
        Destroy(list);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (AcceptsInput())
        Open();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::Update() {
    if (IsOpen() && !(AcceptsInput() && Canvas::IsShowing(Object())))
        Close();
}

void Dropdown::Choose(int index) {
    // Comes first, so OnValueChanged listeners run with the list already closed.
    Close();
    SetValue(index);
}

void Dropdown::ShowValue() {
    if (_label)
        _label->SetText(SelectedText());
}

}  // namespace throng
