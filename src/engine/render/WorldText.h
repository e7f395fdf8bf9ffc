#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace throng {

/// Shows a text in the world, in its object's XY plane, to be read when looking along +Z.
class WorldText : public Renderer {
public:
    WorldText();

    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    Color GetColor() const override { return _paint.Fill; }
    void SetColor(Color color) override { _paint.Fill = color; }
    float Alpha() const { return _paint.Fill.a; }
    void SetAlpha(float alpha) { _paint.Fill.a = alpha; }
    TextPaint& Paint() { return _paint; }
    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format);
    const TextLayout& Layout() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    std::string _text;
    TextFormat _format{.Typeface = nullptr, .Size = 1};
    TextPaint _paint;
    Vector2 _size;  ///< The box around the object's origin; zero sets the text free.
    bool _isAlwaysOnTop = false;

    mutable TextLayout _layout;
    mutable bool _isLayoutStale = true;
};

}  // namespace throng
