#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/TextLayout.h"

namespace throng {

/// UTF-8 text, which may hold <color=#rrggbb>...</color> tags. It takes no touches unless it is told to.
class Text : public Graphic, public ILayoutElement {
public:
    Text();

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format);
    float FontSize() const { return _format.Size; }
    void SetFontSize(float size) { Restyle(&TextFormat::Size, size); }
    void SetAlignment(TextAlignment alignment) { Restyle(&TextFormat::Alignment, alignment); }
    void SetRichText(bool shouldReadTags) { Restyle(&TextFormat::HasTags, shouldReadTags); }
    bool IsStruckThrough() const { return _strikeThrough; }
    void SetStrikeThrough(bool isStruck);
    void SetOutlineColor(Color color) { _paint.Outline = color; }
    /// Draws a bar after the last character.
    void SetCaretVisible(bool isVisible) { _isCaretVisible = isVisible; }
    /// Takes over the other's format, colours and outline.
    void CopyStyle(const Text& other);

    /// The text as it is set in the rect now.
    const TextLayout& Typeset();
    LayoutSize MeasureLayout(int axis) override;
    void Draw(OverlayList& list, const Matrix4& localToWorld, Color color) override;

private:
    template <class T>
    void Restyle(T TextFormat::* member, T value) {
        TextFormat format = _format;
        format.*member = value;
        SetFormat(format);
    }
    void Invalidate();
    void DrawCaret(OverlayList& list, const Matrix4& localToWorld, Color color);

    std::string _text;
    TextFormat _format;
    TextPaint _paint;  ///< Its fill is not used: that is the graphic's colour.
    bool _strikeThrough = false;
    bool _isCaretVisible = false;

    TextLayout _layout;
    std::optional<Rect> _typesetIn;
};

}  // namespace throng
