#pragma once

#include "engine/render/Font.h"

#include <optional>
#include <span>

namespace throng {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What decides where a text's glyphs go.
struct TextFormat {
    Ref<Font> Typeface;  ///< Null for the default font.
    float Size = 48;     ///< The em, in the box's units.
    TextAlignment Alignment = TextAlignment::Center;
    bool Wraps = true;
    bool BestFit = false;  ///< Shrinks from Size, down to MinSize, until the text fits the box with no word broken.
    float MinSize = 0;
    float LineSpacing = 1;
    float LetterSpacing = 0;  ///< In ems.
    bool HasTags = true;      ///< Reads <color=#rrggbb>, <color=red>, <s> and their closing tags.

    /// font, fontSize, alignment, wrap, bestFit, minFontSize, lineSpacing, letterSpacing, richText.
    void Describe(Fields& fields);
    bool operator==(const TextFormat&) const = default;
};

/// The colours of a text. The fill's alpha fades all of it. Lengths are in ems.
struct TextPaint {
    Color Fill;
    Color Outline{0.11f, 0.15f, 0.33f};
    float OutlineWidth = 0;  ///< 0.08 is bold; the most is about 0.16.
    Color Shadow = Color::Clear();
    Vector2 ShadowOffset{0, -0.06f};

    /// color, outlineColor, outlineWidth, shadowColor, shadowOffset.
    void Describe(Fields& fields);
};

struct PlacedGlyph {
    char32_t Character = 0;
    Vector2 Pen;  ///< On the baseline.
    float Advance = 0;
    std::optional<Color> TagColor;
    bool IsStruck = false;  ///< By <s>, or by a following U+0336.
};

/// A UTF-8 text set in a box, y up. It needs no graphics context, and building it again reuses its memory.
class TextLayout {
public:
    /// A box with no width neither wraps nor shrinks the text, and one with no height does not limit it.
    void Build(std::string_view text, const TextFormat& format, const Rect& box);
    /// Strikes every glyph through, until the next Build.
    void StrikeAll() {
        for (PlacedGlyph& glyph : _glyphs)
            glyph.IsStruck = true;
    }

    /// One for each character that is not part of a tag, blanks and line feeds included.
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    /// The widest line, and the height of all lines.
    Vector2 Size() const { return _extent.Size(); }
    const Rect& Extent() const { return _extent; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// After best fit.
    float FontSize() const { return _fontSize; }
    const Font& GetFont() const { return _font ? *_font : DefaultFont(); }
    /// The point on the baseline before that glyph, or after the last one.
    Vector2 CaretPosition(int index) const;

private:
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0;  ///< In ems.
    };

    void Parse(std::string_view text, const TextFormat& format);
    bool BreakLines(float widthInEms);
    float HeightInEms(const TextFormat& format) const;
    bool Fits(float fontSize, const TextFormat& format, const Rect& box);
    float ChooseFontSize(const TextFormat& format, const Rect& box);
    void Place(const TextFormat& format, const Rect& box);

    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    Ref<Font> _font;
    Rect _extent;
    Vector2 _endPen;
    float _fontSize = 0;
};

}  // namespace throng
