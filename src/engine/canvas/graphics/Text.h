#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"

namespace throng {

class Font;

/// UTF-8 text, which may hold <color=#rrggbb>...</color> tags. It takes no touches unless it is told to.
class Text : public Graphic, public ILayoutElement {
public:
    Text();

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment);
    bool IsStruckThrough() const { return _strikeThrough; }
    void SetStrikeThrough(bool isStruck);
    void SetRichText(bool shouldReadTags);
    void SetOutlineColor(Color color);

    /// The size that the text asks for: its width on unbroken lines, its height at the rect's present width.
    float PreferredWidth() { return MeasureLayout(HorizontalAxis).Preferred; }
    float PreferredHeight() { return MeasureLayout(VerticalAxis).Preferred; }
    LayoutSize MeasureLayout(int axis) override;

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    std::string _text;
    Ref<Font> _font;
    float _fontSize = 48;
    Alignment _alignment = Alignment::Center;
    bool _wrap = false;
    bool _bestFit = true;  ///< Shrinks, down to the minimum size, a text that would overflow.
    float _minFontSize = 12;
    float _lineSpacing = 1;
    bool _richText = true;
    bool _strikeThrough = false;
    float _outline = 0;
    Color _outlineColor = Color::Black();
    Vector2 _shadow;
};

}  // namespace throng
