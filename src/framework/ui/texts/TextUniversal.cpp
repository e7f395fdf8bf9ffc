#include "framework/ui/texts/TextUniversal.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void TextUniversal::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("text", _text);
}

std::string TextUniversal::GetText() const {
    const Ref<Text> label = OrOwn(_text, *this);
    return label ? label->GetText() : std::string();
}

void TextUniversal::SetText(std::string_view text) {
    if (const Ref<Text> label = OrOwn(_text, *this))
        label->SetText(text);
}

Color TextUniversal::GetColor() const {
    const Ref<Text> label = OrOwn(_text, *this);
    return label ? label->GetColor() : Color{0, 0, 0, 0};
}

void TextUniversal::SetColor(Color color) {
    if (const Ref<Text> label = OrOwn(_text, *this))
        label->SetColor(color);
}

void TextUniversal::SetStrikeThrough(bool isStruck) {
    if (const Ref<Text> label = OrOwn(_text, *this))
        label->SetStrikeThrough(isStruck);
}

}  // namespace throng
