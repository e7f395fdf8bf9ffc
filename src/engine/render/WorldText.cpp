/*
 * Lays a text out around its object's origin and submits it for drawing. Setting the text, the
 * format or the described fields marks the layout stale, and the next call of Layout rebuilds it,
 * even from const methods such as WorldBounds. The paint plays no part in the layout, so colours
 * can change without a rebuild.
 */
#include "engine/render/WorldText.h"

#include "engine/render/DrawList.h"

namespace throng {

WorldText::WorldText() {
    // Over the sprite or the glass that it is written on, and next to the other texts, with which it shares a draw.
    SetSortingOrder(1);
}

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", _text);
    _format.Describe(fields);
    _paint.Describe(fields);
    fields("size", _size);
    fields("alwaysOnTop", _isAlwaysOnTop);
}

void WorldText::AfterFieldsSet() {
    Renderer::AfterFieldsSet();
    _isLayoutStale = true;
}

void WorldText::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _isLayoutStale = true;
}

void WorldText::SetFormat(const TextFormat& format) {
    _format = format;
    _isLayoutStale = true;
}

const TextLayout& WorldText::Layout() const {
    // Reads and clears the mark in one step, so that further calls reuse the layout.
    if (std::exchange(_isLayoutStale, false))
        _layout.Build(_text, _format, {-_size / 2.0f, _size / 2.0f});
    return _layout;
}

Bounds WorldText::WorldBounds() const {
    const Rect& extent = Layout().Extent();
    // Outlines are drawn beyond the layout's extent, but by less than the font's spread.
    const float outlineRoom = Font::Spread * Layout().FontSize();
    return Bounds{{extent.Min - outlineRoom, 0}, {extent.Max + outlineRoom, 0}}.Transformed(Object().LocalToWorld());
}

void WorldText::Submit(DrawList& list) {
    list.AddText(Layout(), _paint, Object().LocalToWorld(), _isAlwaysOnTop);
}

}  // namespace throng
