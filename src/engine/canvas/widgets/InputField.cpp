/*
 * Edits a line of text with the keys the device reports while the field is focused. Focus starts
 * an edit and EndEdit finishes it; in between, Update first checks whether focus is lost and
 * otherwise hands new keys to Type. Type passes its result through SetText, so listeners hear only
 * of real changes. ShowText brings the label, caret and placeholder in line with the state.
 */
#include "engine/canvas/widgets/InputField.h"

#include "engine/base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace throng {

namespace {

constexpr double BlinkSeconds = 1;

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", _text);
    fields("label", _label);
    fields("placeholder", _placeholder);
    fields("content", _content);
    fields("characterLimit", _characterLimit);
}

void InputField::SetText(std::string_view text) {
    if (text == _text)
        return;
    SetTextWithoutNotify(text);
    // Listeners get a copy, which stays the same if one of them sets the text again.
    OnValueChanged.Raise(std::string(_text));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    _text = text;
    ShowText();
}

void InputField::Focus() {
    _isFocused = AcceptsInput();
    _isTextSelected = _isFocused && !_text.empty();
    _lastEditTime = Time::RealNow();
    ShowText();
}

void InputField::EndEdit() {
    // The flag is cleared before the event is raised, so a listener that calls EndEdit again has
    // no effect.
    if (!std::exchange(_isFocused, false))
        return;
    ShowText();
    OnEndEdit.Raise(std::string(_text));
}

void InputField::OnPointerClick(PointerEventData&) {
    Focus();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::Update() {
    if (!_isFocused)
        return;
    if (ShouldLoseFocus())
        EndEdit();
    else if (const std::string& keys = CurrentDevice().Touch().TypedText(); !keys.empty())
        Type(keys);
    // Runs on each focused frame, as the caret's blinking depends on the time.
    ShowText();
}

bool InputField::ShouldLoseFocus() const {
    const auto isPressElsewhere = [&](const Touch& touch) {
        return touch.Phase == TouchPhase::Began && !GetRectTransform().ContainsScreenPoint(touch.Position);
    };
    return !AcceptsInput() || !Canvas::IsShowing(Object()) ||
           std::ranges::any_of(CurrentDevice().Touch().Touches(), isPressElsewhere);
}

void InputField::Type(std::string_view keys) {
    // Keys after the first enter are dropped: "ab\ncd" types "ab" and ends the edit.
    const std::size_t enter = keys.find('\n');
    // Decoded, so that a backspace removes a whole code point and the limit counts code points,
    // not bytes.
    std::u32string text = DecodeUtf8(_text);
    // An enter as the first key keeps the selected text.
    if (std::exchange(_isTextSelected, false) && enter != 0)
        text.clear();
    for (const char32_t key : DecodeUtf8(keys.substr(0, enter))) {
        // A backspace on empty text falls through to Accepts, which refuses control characters.
        if (key == U'\b' && !text.empty())
            text.pop_back();
        else if (Accepts(text, key))
            text += key;
    }
    _lastEditTime = Time::RealNow();
    SetText(EncodeUtf8(text));
    if (enter != std::string_view::npos)
        EndEdit();
}

bool InputField::Accepts(const std::u32string& text, char32_t character) const {
    if (character < U' ' || (_characterLimit > 0 && std::ssize(text) >= _characterLimit))
        return false;
    if (_content == InputContent::Any || (character >= U'0' && character <= U'9'))
        return true;
    // A lone "-" or "." can pass, so the text need not be a complete number.
    if (character == U'.')
        return _content == InputContent::Decimal && text.find(U'.') == std::u32string::npos;
    return character == U'-' && text.empty();
}

void InputField::ShowText() {
    if (_label) {
        _label->SetRichText(false);
        _label->SetText(_text);
        // The caret shows in the first half of each period: 1.3 seconds after an edit it is
        // visible, at 1.7 it is not.
        _label->SetCaretVisible(_isFocused &&
                                std::fmod(Time::RealNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2);
    }
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_isFocused);
}

}  // namespace throng
