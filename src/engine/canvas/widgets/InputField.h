#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace throng {

class Text;

enum class InputContent { Any, Integer, Decimal };

/// One line of text that is typed after a click, until the enter key or a press elsewhere. The click selects the whole
/// text, so that the first key replaces it (a backspace clears it) and a number shown in the field is not typed onto.
class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() : Selectable(1) {}

    void Describe(Fields& fields) override;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    void SetContent(InputContent content) { _content = content; }

    bool IsFocused() const { return _isFocused; }
    void Focus();
    void EndEdit();

    void OnPointerClick(PointerEventData& pointer) override;

private:
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void Update() override;

    bool ShouldLoseFocus() const;
    void Type(std::string_view keys);
    bool Accepts(const std::u32string& text, char32_t character) const;
    void ShowText();

    std::string _text;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;  ///< Active while the field is empty and not in use.
    InputContent _content = InputContent::Any;
    int _characterLimit = 0;  ///< 0 for none.

    bool _isFocused = false;
    bool _isTextSelected = false;
    double _lastEditTime = 0;
};

}  // namespace throng
