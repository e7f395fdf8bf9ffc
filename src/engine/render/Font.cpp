#include "engine/render/Font.h"

#include "engine/render/internal/DistanceField.h"
#include "engine/render/internal/Importers.h"
#include "engine/scene/Engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

namespace throng {

namespace {

/// Glyphs are drawn this many times larger than they are stored, which makes their distances smooth.
constexpr int Oversampling = 3;
constexpr int PixelsPerEm = Font::TexelsPerEm * Oversampling;
constexpr int AtlasWidth = 1024;
constexpr int SolidBlock = 8;
constexpr float MaxLineHeight = 1.18f;
constexpr float DefaultBoldness = 0.026f;

struct BuiltInFonts {
    Font Default{ReadAssetFile(THRONG_DEFAULT_FONT), DefaultBoldness};
};

/// The bitmap's coverage, in a larger image with a margin on its left and top.
std::vector<float> PaddedCoverage(const FT_Bitmap& bitmap, Vector2Int size, int margin) {
    std::vector<float> coverage(static_cast<std::size_t>(size.x) * size.y);
    for (std::size_t y = 0; y < bitmap.rows; ++y) {
        for (std::size_t x = 0; x < bitmap.width; ++x)
            coverage[(y + margin) * size.x + x + margin] =
                static_cast<float>(bitmap.buffer[y * bitmap.pitch + x]) / 255;
    }
    return coverage;
}

}  // namespace

class Font::Face {
public:
    struct Glyph {
        FT_UInt Index = 0;
        float Advance = 0;
        std::optional<GlyphImage> Image;
    };

    Face(std::string bytes, float boldness) : _bytes(std::move(bytes)), _boldness(boldness) {
        Open();
        _capHeight = LoadUnscaled(FT_Get_Char_Index(_face.get(), 'H')) ? Ems(_face->glyph->metrics.horiBearingY) : 0;
        Grow(SolidBlock);
        for (std::ptrdiff_t y = 0; y < SolidBlock; ++y)
            std::fill_n(_atlas.Distances.begin() + y * AtlasWidth, SolidBlock, 255);
    }

    float CapHeight() const { return _capHeight; }
    float LineHeight() const { return std::min(Ems(_face->height), MaxLineHeight); }
    const GlyphAtlas& Atlas() const { return _atlas; }

    Glyph& GlyphOf(char32_t character) {
        const auto [entry, isNew] = _glyphs.try_emplace(character);
        Glyph& glyph = entry->second;
        if (isNew && character >= ' ') {
            glyph.Index = FT_Get_Char_Index(_face.get(), character);
            if (LoadUnscaled(glyph.Index))
                glyph.Advance = Ems(_face->glyph->metrics.horiAdvance) + _boldness;
        }
        return glyph;
    }

    float Kerning(char32_t left, char32_t right) {
        FT_Vector kerning{};
        if (FT_HAS_KERNING(_face))
            FT_Get_Kerning(_face.get(), GlyphOf(left).Index, GlyphOf(right).Index, FT_KERNING_UNSCALED, &kerning);
        return Ems(kerning.x);
    }

    const GlyphImage& ImageOf(char32_t character) {
        Glyph& glyph = GlyphOf(character);
        if (!glyph.Image)
            glyph.Image = character > ' ' ? Render(glyph.Index) : GlyphImage();
        return *glyph.Image;
    }

private:
    void Open() {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) == 0) {
            _library.reset(library);
            if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_bytes.data()), std::ssize(_bytes), 0,
                                   &face) == 0)
                _face.reset(face);
        }
        if (!_face || !FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, PixelsPerEm) != 0)
            throw std::runtime_error("not a readable font");
    }

    bool LoadUnscaled(FT_UInt index) { return FT_Load_Glyph(_face.get(), index, FT_LOAD_NO_SCALE) == 0; }
    float Ems(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(_face->units_per_EM); }

    void Grow(int height) {
        _atlas.Size = {AtlasWidth, std::max(_atlas.Size.y, static_cast<int>(std::bit_ceil(unsigned(height))))};
        _atlas.Distances.resize(static_cast<std::size_t>(AtlasWidth) * _atlas.Size.y);
        ++_atlas.Version;
    }

    Vector2Int Reserve(Vector2Int size) {
        if (_cursor.x + size.x > AtlasWidth)
            _cursor = {0, _shelfEnd};
        _shelfEnd = std::max(_shelfEnd, _cursor.y + size.y);
        Grow(_shelfEnd);
        return std::exchange(_cursor, _cursor + Vector2Int(size.x, 0));
    }

    /// Moving the edge outwards thickens the strokes and rounds their corners.
    std::uint8_t Encode(float pixelsInside) const {
        return static_cast<std::uint8_t>(255 * Clamp01(0.5f + (pixelsInside / PixelsPerEm + _boldness) / (2 * Spread)));
    }

    void Store(const std::vector<float>& distances, Vector2Int corner, Vector2Int texels) {
        const std::size_t sourceWidth = static_cast<std::size_t>(texels.x) * Oversampling;
        for (int y = 0; y < texels.y; ++y) {
            for (int x = 0; x < texels.x; ++x) {
                float sum = 0;
                for (int i = 0; i < Oversampling * Oversampling; ++i) {
                    const int row = y * Oversampling + i / Oversampling;
                    const int column = x * Oversampling + i % Oversampling;
                    sum += distances[row * sourceWidth + column];
                }
                _atlas.Distances[(corner.y + y) * AtlasWidth + corner.x + x] =
                    Encode(sum / (Oversampling * Oversampling));
            }
        }
    }

    GlyphImage Render(FT_UInt index) {
        if (FT_Load_Glyph(_face.get(), index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return {};
        const FT_GlyphSlotRec& slot = *_face->glyph;
        const int margin = CeilToInt((Spread + _boldness) * PixelsPerEm);
        const Vector2Int texels = (Vector2Int(slot.bitmap.width, slot.bitmap.rows) + 2 * margin) / Oversampling + 1;
        if (slot.bitmap.width == 0 || texels.x > AtlasWidth)
            return {};
        const Vector2Int pixels = texels * Oversampling;
        const Vector2Int corner = Reserve(texels);
        Store(SignedDistances(PaddedCoverage(slot.bitmap, pixels, margin), pixels), corner, texels);

        const Vector2 bottomLeft =
            Vector2(slot.bitmap_left - margin, slot.bitmap_top + margin - pixels.y) / float{PixelsPerEm} +
            Vector2(_boldness / 2, 0);
        return {.Box = {bottomLeft, bottomLeft + Vector2(texels) / float{TexelsPerEm}},
                .Texels = {{corner.x, corner.y + texels.y}, {corner.x + texels.x, corner.y}}};
    }

    std::string _bytes;  ///< The library reads from these for as long as the face is open.
    float _boldness;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> _face{nullptr, FT_Done_Face};
    float _capHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    GlyphAtlas _atlas;
    Vector2Int _cursor{SolidBlock + 1, 0};
    int _shelfEnd = SolidBlock + 1;
};

Font::Font(std::string fileBytes, float boldness) : _face(std::make_unique<Face>(std::move(fileBytes), boldness)) {}

Font::~Font() = default;

float Font::CapHeight() const {
    return _face->CapHeight();
}

float Font::LineHeight() const {
    return _face->LineHeight();
}

float Font::Advance(char32_t character) const {
    return _face->GlyphOf(character).Advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return _face->Kerning(left, right);
}

const GlyphImage& Font::ImageOf(char32_t character) const {
    return _face->ImageOf(character);
}

Vector2 Font::SolidTexel() {
    return Vector2(SolidBlock / 2.0f);
}

const GlyphAtlas& Font::Atlas() const {
    return _face->Atlas();
}

Font& DefaultFont() {
    return EngineState<BuiltInFonts>().Default;
}

}  // namespace throng
