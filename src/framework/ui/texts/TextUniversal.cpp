/*
 * Passes text and colour to a canvas Text or, where there is none, to a WorldText. Each call makes
 * that choice anew, canvas text first, so a label with both is read and written through the canvas
 * one.
 */
#include "framework/ui/texts/TextUniversal.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/data/Fields.h"
#include "engine/render/WorldText.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void TextUniversal::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("text", _text);
    fields("worldText", _worldText);
}

std::string TextUniversal::GetText() const {
    if (const Ref<Text> label = OrOwn(_text, *this))
        return label->GetText();
    const Ref<WorldText> sign = OrOwn(_worldText, *this);
    return sign ? sign->Text() : std::string();
}

void TextUniversal::SetText(std::string_view text) {
    if (const Ref<Text> label = OrOwn(_text, *this))
        label->SetText(text);
    else if (const Ref<WorldText> sign = OrOwn(_worldText, *this))
        sign->SetText(text);
}

// With neither text the answer is transparent black, which a caller can't tell from a label that
// really has that colour.
Color TextUniversal::GetColor() const {
    if (const Ref<Text> label = OrOwn(_text, *this))
        return label->GetColor();
    const Ref<WorldText> sign = OrOwn(_worldText, *this);
    return sign ? sign->GetColor() : Color{0, 0, 0, 0};
}

void TextUniversal::SetColor(Color color) {
    if (const Ref<Text> label = OrOwn(_text, *this))
        label->SetColor(color);
    else if (const Ref<WorldText> sign = OrOwn(_worldText, *this))
        sign->SetColor(color);
}

// Works on a canvas text only; a world text stays as it was.
void TextUniversal::SetStrikeThrough(bool isStruck) {
    if (const Ref<Text> label = OrOwn(_text, *this))
        label->SetStrikeThrough(isStruck);
}

}  // namespace throng
