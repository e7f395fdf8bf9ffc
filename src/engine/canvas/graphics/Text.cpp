/*
 * Sets text in its rect and draws it, with an optional caret bar. The layout is cached together
 * with the box it was set in; changes to the text, format or strike-through clear that box, and
 * the next Typeset builds the layout again. Measuring goes through a separate shared layout.
 */
#include "engine/canvas/graphics/Text.h"

#include "engine/render/OverlayList.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

// In ems.
constexpr float CaretGap = 0.04f;
constexpr float CaretWidth = 0.08f;
constexpr float CaretOverhang = 0.12f;

/// Measuring sets a text in another box than its own, and must not spoil the layout that is drawn.
struct TextRuler {
    TextLayout Layout;
};

}  // namespace

Text::Text() {
    SetRaycastTarget(false);
    _format.Wraps = false;
    _format.BestFit = true;
    _format.MinSize = 12;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    _format.Describe(fields);
    fields("outlineColor", _paint.Outline);
    fields("outlineWidth", _paint.OutlineWidth);
    fields("shadowColor", _paint.Shadow);
    fields("shadowOffset", _paint.ShadowOffset);
    fields("strikeThrough", _strikeThrough);
}

void Text::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    Invalidate();
}

void Text::SetFormat(const TextFormat& format) {
    if (format == _format)
        return;
    _format = format;
    Invalidate();
}

void Text::SetStrikeThrough(bool isStruck) {
    _strikeThrough = isStruck;
    // The line does not enter into the measured size, so the text is set again but no layout is
    // queued.
    _typesetIn.reset();
}

void Text::CopyStyle(const Text& other) {
    // SetFormat queues new typesetting and layout if the format differs. Colours and outline are
    // read at each draw and need neither. The text and its strike-through stay as they are.
    SetFormat(other._format);
    SetColor(other.GetColor());
    _paint = other._paint;
}

void Text::Invalidate() {
    _typesetIn.reset();
    MarkLayoutDirty();
}

const TextLayout& Text::Typeset() {
    const Rect box = GetRectTransform().GetRect();
    // An empty _typesetIn equals no box, so a reset forces a rebuild, as does any change of the
    // rect.
    if (_typesetIn != box) {
        _layout.Build(_text, _format, box);
        if (_strikeThrough)
            _layout.StrikeAll();
        _typesetIn = box;
    }
    return _layout;
}

LayoutSize Text::MeasureLayout(int axis) {
    // The height of a wrapping text depends on the rect's width, so the width must be settled
    // before the height is measured.
    const float width = axis == VerticalAxis && _format.Wraps ? GetRectTransform().Size().x : 0;
    TextFormat format = _format;
    // The preferred size is that of the text at its set font size, not at one fitted to a box.
    format.BestFit = false;
    TextLayout& layout = EngineState<TextRuler>().Layout;
    layout.Build(_text, format, {{0, 0}, {width, 0}});
    // Rounded up, so that the text is sure to fit a rect of that size.
    return {.Min = 0, .Preferred = std::ceil(layout.Size()[axis])};
}

void Text::Draw(OverlayList& list, const Matrix4& localToWorld, Color color) {
    TextPaint paint = _paint;
    paint.Fill = color;
    // Typeset has to run before the caret is drawn, since DrawCaret reads _layout directly.
    list.AddText(Typeset(), paint, localToWorld);
    if (_isCaretVisible)
        DrawCaret(list, localToWorld, color);
}

void Text::DrawCaret(OverlayList& list, const Matrix4& localToWorld, Color color) {
    const Vector2 pen = _layout.CaretPosition(static_cast<int>(_layout.Glyphs().size()));
    const auto corner = [&](float x, float y) {
        // The caret's measures are in ems. At a font size of 40 the bar starts 1.6 units after the
        // pen and ends at 4.8, so it is 3.2 wide.
        return OverlayVertex{localToWorld * Vector4(pen + Vector2(x, y) * _layout.FontSize(), 0, 1), {}, color};
    };
    const float right = CaretGap + CaretWidth;
    const float top = _layout.GetFont().CapHeight() + CaretOverhang;
    list.AddQuad(nullptr, {corner(CaretGap, -CaretOverhang), corner(CaretGap, top), corner(right, top),
                           corner(right, -CaretOverhang)});
}

}  // namespace throng
