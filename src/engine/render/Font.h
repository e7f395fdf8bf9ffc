#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Asset.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace throng {

/// One byte a texel: 128 on a glyph's edge, more inside it. The top row comes first.
struct GlyphAtlas {
    Vector2Int Size;
    std::vector<std::uint8_t> Distances;
    int Version = 0;
};

/// A glyph's place in the atlas.
struct GlyphImage {
    Rect Box;     ///< In ems from the pen, with the margin that outlines need. Empty for a blank.
    Rect Texels;  ///< Min is the texel at Box.Min.
};

/// A typeface, drawn from a signed-distance atlas that fills as glyphs are first shown. Lengths are in ems.
class Font final : public Asset {
public:
    /// How far from a glyph's edge the atlas reaches, which limits outlines.
    static constexpr float Spread = 0.2f;
    static constexpr int TexelsPerEm = 64;

    /// Takes a font file's bytes and thickens every stroke by `boldness` on each side. Throws for a damaged file.
    explicit Font(std::string fileBytes, float boldness = 0);
    ~Font() override;

    float CapHeight() const;
    float LineHeight() const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    const GlyphImage& ImageOf(char32_t character) const;
    /// A texel that lies deep inside a shape, for drawing lines.
    static Vector2 SolidTexel();
    const GlyphAtlas& Atlas() const;

private:
    class Face;

    std::unique_ptr<Face> _face;
};

/// The heavy rounded face that text with no font of its own uses. Its first use reads it, and throws, naming the file,
/// if it is missing or damaged.
Font& DefaultFont();

}  // namespace throng
