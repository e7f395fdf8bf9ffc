#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace throng {

class Text;
class WorldText;

/// A label that code can write to without knowing how it is made. With no text behind it, it is empty and ignores
/// writes.
class TextUniversal : public Component {
public:
    void Describe(Fields& fields) override;

    std::string GetText() const;
    void SetText(std::string_view text);
    Color GetColor() const;
    void SetColor(Color color);
    void SetStrikeThrough(bool isStruck);

private:
    Ref<Text> _text;
    Ref<WorldText> _worldText;  ///< For a label in the world, which has no canvas text.
};

}  // namespace throng
