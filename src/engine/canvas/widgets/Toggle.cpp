/*
 * Flips a flag on a click and shows it through two optional marks; SetOn raises the event only
 * when the state changes, while SetOnWithoutNotify updates the marks without raising it.
 */
#include "engine/canvas/widgets/Toggle.h"

namespace throng {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn);
    fields("onMark", _onMark);
    fields("offMark", _offMark);
}

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn)
        return;
    SetOnWithoutNotify(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (AcceptsInput())
        SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (_onMark)
        _onMark->SetActive(_isOn);
    if (_offMark)
        _offMark->SetActive(!_isOn);
}

}  // namespace throng
