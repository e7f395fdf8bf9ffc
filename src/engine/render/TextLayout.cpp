/*
 * Turns UTF-8 text into glyphs with positions in a box. Parse resolves tags and strike marks into
 * glyphs with advances in ems; ChooseFontSize and Fits try sizes, breaking the lines anew for
 * each; Place then sets the pens and scales the advances to box units. The steps share _glyphs and
 * _lines and must run in the order that Build gives them. Measuring in ems lets another size be
 * tried without parsing again.
 */
#include "engine/render/TextLayout.h"

#include "engine/base/Text.h"

#include <array>

namespace throng {

namespace {

constexpr char32_t StrikeMark = U'\u0336';
constexpr int BestFitSteps = 10;
/// Lets a text fit a box that was sized from its own measure, in spite of rounding.
constexpr float Slack = 1.001f;

std::optional<Color> ColorNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Color>, 10> Named{{{"black", {0, 0, 0}},
                                                                               {"blue", {0, 0, 1}},
                                                                               {"cyan", {0, 1, 1}},
                                                                               {"green", {0, 1, 0}},
                                                                               {"grey", {0.5f, 0.5f, 0.5f}},
                                                                               {"orange", {1, 0.5f, 0}},
                                                                               {"purple", {0.63f, 0.13f, 0.94f}},
                                                                               {"red", {1, 0, 0}},
                                                                               {"white", {1, 1, 1}},
                                                                               {"yellow", {1, 0.92f, 0}}}};
    // The value may stand in double quotes or bare. Names match in lower case only, and whatever
    // is not in the table goes to Color::Parse.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    const auto found = std::ranges::find(Named, name, [](const auto& entry) { return entry.first; });
    return found != Named.end() ? found->second : Color::Parse(name);
}

/// The tags that are open at a place in a text.
class OpenTags {
public:
    /// False for anything that is not a known tag, which is then shown as it stands.
    bool Apply(std::string_view tag) {
        constexpr std::string_view ColorPrefix = "color=";
        if (tag == "s" || tag == "/s") {
            _isStruck = tag == "s";
            return true;
        }
        if (tag == "/color") {
            // A closing tag too many leaves the depth at 0, whose slot is never written and so
            // means no tag colour.
            _depth -= _depth > 0 ? 1 : 0;
            return true;
        }
        const auto color = tag.starts_with(ColorPrefix) ? ColorNamed(tag.substr(ColorPrefix.size())) : std::nullopt;
        if (color) {
            // Seven colours can be open at once; a further one overwrites the topmost slot instead
            // of running off the array.
            _depth = std::min(_depth + 1, _colors.size() - 1);
            _colors[_depth] = color;
        }
        return color.has_value();
    }

    std::optional<Color> CurrentColor() const { return _colors[_depth]; }
    bool IsStruck() const { return _isStruck; }

private:
    std::array<std::optional<Color>, 8> _colors;
    std::size_t _depth = 0;
    bool _isStruck = false;
};

/// 0 at the left and bottom, 1 at the right and top.
Vector2 AnchorOf(TextAlignment alignment) {
    // Relies on the enum running row by row from the top: Right is 5, so row 1 and column 2, which
    // gives (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vector2(column, 2 - row) / 2.0f;
}

}  // namespace

void TextFormat::Describe(Fields& fields) {
    fields("font", Typeface);
    fields("fontSize", Size);
    fields("alignment", Alignment);
    fields("wrap", Wraps);
    fields("bestFit", BestFit);
    fields("minFontSize", MinSize);
    fields("lineSpacing", LineSpacing);
    fields("letterSpacing", LetterSpacing);
    fields("richText", HasTags);
    fields.Require(Size > 0, "fontSize must be above 0", "fontSize");
}

void TextPaint::Describe(Fields& fields) {
    fields("color", Fill);
    fields("outlineColor", Outline);
    fields("outlineWidth", OutlineWidth);
    fields("shadowColor", Shadow);
    fields("shadowOffset", ShadowOffset);
}

void TextLayout::Build(std::string_view text, const TextFormat& format, const Rect& box) {
    // Set first, since the steps below measure with GetFont.
    _font = format.Typeface;
    Parse(text, format);
    _fontSize = ChooseFontSize(format, box);
    // The last size that the search tried may not be the one it chose, so the lines are broken
    // again for the chosen one.
    Fits(_fontSize, format, box);
    Place(format, box);
}

Vector2 TextLayout::CaretPosition(int index) const {
    // An index below 0 counts as 0. Without glyphs, the end pen is the start of the single empty
    // line.
    return index < std::ssize(_glyphs) && !_glyphs.empty() ? _glyphs[std::max(index, 0)].Pen : _endPen;
}

void TextLayout::Parse(std::string_view text, const TextFormat& format) {
    const Font& font = GetFont();
    OpenTags tags;
    _glyphs.clear();
    while (!text.empty()) {
        // A '<' that no '>' follows, or that opens an unknown tag, falls through and is shown like
        // any other character.
        const std::size_t tagEnd = format.HasTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && tags.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        const char32_t character = TakeUtf8Character(text);
        if (character == StrikeMark) {
            // A mark with no glyph before it is dropped.
            if (!_glyphs.empty())
                _glyphs.back().IsStruck = true;
            continue;
        }
        // Kerning goes into the advance of the glyph before, so that breaking and placing lines
        // need not look at pairs.
        if (!_glyphs.empty())
            _glyphs.back().Advance += font.Kerning(_glyphs.back().Character, character);
        _glyphs.push_back({.Character = character,
                           .Advance = font.Advance(character) + format.LetterSpacing,
                           .TagColor = tags.CurrentColor(),
                           .IsStruck = tags.IsStruck()});
    }
}

/// Returns whether every word stayed whole. Blanks at the end of a line take no room.
bool TextLayout::BreakLines(float widthInEms) {
    // Fills each line as far as it goes, then returns to its last blank. With advances of 1 and a
    // width of 4, "ab cd" overflows at d: the first line ends after the blank with a width of 2,
    // and the second starts again at c.
    bool areWordsWhole = true;
    _lines.clear();
    Line line;
    std::optional<Line> upToLastBlank;
    float pen = 0;
    const auto finish = [&](Line finished) {
        _lines.push_back(finished);
        line = {.Begin = finished.End, .End = finished.End};
        upToLastBlank.reset();
        pen = 0;
    };
    while (line.End < _glyphs.size()) {
        const PlacedGlyph& glyph = _glyphs[line.End];
        // Blanks and line feeds may hang over the edge. A line takes at least one glyph, however
        // narrow the box, or the loop would never move on.
        if (glyph.Character > ' ' && pen + glyph.Advance > widthInEms && line.End > line.Begin) {
            // With no blank to return to, the break falls inside a word.
            areWordsWhole = areWordsWhole && upToLastBlank;
            finish(upToLastBlank.value_or(line));
            continue;
        }
        ++line.End;
        pen += glyph.Advance;
        if (glyph.Character == '\n')
            finish(line);
        else if (glyph.Character == ' ')
            upToLastBlank = line;
        else
            line.Width = pen;
    }
    // Added even when empty, so that there is at least one line to measure and a closing line feed
    // starts a new one.
    _lines.push_back(line);
    return areWordsWhole;
}

float TextLayout::HeightInEms(const TextFormat& format) const {
    // The spacing counts from the second line on: three lines at 1.5 take 1 + 2 * 1.5 = 4 line
    // heights.
    return GetFont().LineHeight() * (1 + static_cast<float>(_lines.size() - 1) * format.LineSpacing);
}

/// Leaves the lines broken for that size.
bool TextLayout::Fits(float fontSize, const TextFormat& format, const Rect& box) {
    const auto roomInEms = [&](float length) {
        return length > 0 && fontSize > 0 ? length * Slack / fontSize : INFINITY;
    };
    const float width = roomInEms(box.Width());
    // Without wrapping, lines end only at line feeds, but their width is still held against the
    // box below.
    const bool areWordsWhole = BreakLines(format.Wraps ? width : INFINITY);
    return areWordsWhole && std::ranges::max(_lines, {}, &Line::Width).Width <= width &&
           HeightInEms(format) <= roomInEms(box.Height());
}

float TextLayout::ChooseFontSize(const TextFormat& format, const Rect& box) {
    if (!format.BestFit || Fits(format.Size, format, box))
        return format.Size;
    // Halves the range between the smallest size and one that is too large: from 0 to 48, ten
    // steps leave about 0.05. The lower end is not tried itself, so it is returned even if the
    // text overflows at it.
    float fitting = std::min(format.MinSize, format.Size);
    float tooLarge = format.Size;
    for (int step = 0; step < BestFitSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(middle, format, box) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::Place(const TextFormat& format, const Rect& box) {
    const Font& font = GetFont();
    const Vector2 anchor = AnchorOf(format.Alignment);
    const Vector2 size = Vector2(std::ranges::max(_lines, {}, &Line::Width).Width, HeightInEms(format)) * _fontSize;
    _extent.Min = box.Min + (box.Size() - size) * anchor;
    _extent.Max = _extent.Min + size;

    // Capitals and digits stand in the middle of their line, so that a label looks centred on its button.
    float baseline = _extent.Max.y - (font.LineHeight() + font.CapHeight()) / 2 * _fontSize;
    for (const Line& line : _lines) {
        // Aligns each line by its own width, which leaves out closing blanks. In a box with no
        // width, a centred line reaches equally far to both sides.
        _endPen = {box.Min.x + (box.Width() - line.Width * _fontSize) * anchor.x, baseline};
        for (PlacedGlyph& glyph : std::span(_glyphs).subspan(line.Begin, line.End - line.Begin)) {
            glyph.Pen = _endPen;
            // From here on the advance is in box units, so Place may run only once for each Parse.
            glyph.Advance *= _fontSize;
            _endPen.x += glyph.Advance;
        }
        baseline -= font.LineHeight() * format.LineSpacing * _fontSize;
    }
}

}  // namespace throng
