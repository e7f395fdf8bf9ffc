/*
 * Measures a typeface with FreeType and gathers its glyphs in a signed-distance atlas. Font only
 * forwards to Face, which remembers each character's index and advance when first asked, and its
 * image when first shown. An image goes from Draw to Place, which reserves room in the atlas and
 * copies the texels in. The atlas grows in height only and never drops a glyph, so places already
 * given out stay right. The const methods of Font fill these caches too.
 */
#include "engine/render/Font.h"

#include "engine/base/Files.h"
#include "engine/render/internal/GlyphPrinter.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"

#include <cerrno>
#include <system_error>
#include <unordered_map>

namespace throng {

namespace {

constexpr int AtlasWidth = 1024;
constexpr int SolidBlock = 8;
constexpr float MaxLineHeight = 1.18f;
constexpr float DefaultBoldness = 0.026f;
/// Below an asset folder: the build puts it among the baked assets.
constexpr std::string_view DefaultFontFile = THRONG_DEFAULT_FONT_FILE;

/// Names the file in every fault, which the start shows the player.
std::unique_ptr<Font> OpenDefaultFont() {
    const std::optional<std::filesystem::path> file = Assets().FindFile(DefaultFontFile);
    if (!file)
        throw std::runtime_error(fmt::format("{}: the default font is in none of the asset folders", DefaultFontFile));
    // Said as the asset loader says it of any other file of the game's.
    if (std::filesystem::is_directory(*file))
        throw std::runtime_error(fmt::format("{}: is a folder", file->string()));
    // ReadFile reports a failure without a reason, so errno is cleared first, lest a value left by
    // an earlier call be taken for the cause.
    errno = 0;
    std::optional<std::string> bytes = ReadFile(*file);
    if (!bytes) {
        std::string what = fmt::format("{}: cannot be read", file->string());
        if (errno != 0)
            throw std::system_error(errno, std::generic_category(), what);
        throw std::runtime_error(what);
    }
    // The errors of the font's constructor do not know the file, so its name is put in front here.
    try {
        return std::make_unique<Font>(std::move(*bytes), DefaultBoldness);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file->string(), error.what()));
    }
}

struct BuiltInFonts {
    std::unique_ptr<Font> Default = OpenDefaultFont();
};

}  // namespace

class Font::Face {
public:
    struct Glyph {
        FT_UInt Index = 0;
        float Advance = 0;
        std::optional<GlyphImage> Image;
    };

    // Members are built in the order of their declaration, not of this list: _bytes must stay
    // declared before _open, which reads from it.
    Face(std::string bytes, float boldness)
        : _bytes(std::move(bytes)),
          _boldness(boldness),
          _open(OpenFontBytes(_bytes)),
          _face(_open.Face.get()),
          _printer(_bytes, boldness) {
        _capHeight = LoadUnscaled(FT_Get_Char_Index(_face, 'H')) ? Ems(_face->glyph->metrics.horiBearingY) : 0;
        // New texels are 0, far outside any shape. The solid block in the top left corner is
        // filled with 255, the deepest inside.
        Grow(SolidBlock);
        for (std::ptrdiff_t y = 0; y < SolidBlock; ++y)
            std::fill_n(_atlas.Distances.begin() + y * AtlasWidth, SolidBlock, 255);
    }

    float CapHeight() const { return _capHeight; }
    float LineHeight() const { return std::min(Ems(_face->height), MaxLineHeight); }
    const GlyphAtlas& Atlas() const { return _atlas; }

    Glyph& GlyphOf(char32_t character) {
        // The entry is made even for a control character, which keeps index 0 and no advance.
        // References to it outlive later insertions, as an unordered_map does not move its
        // elements.
        const auto [entry, isNew] = _glyphs.try_emplace(character);
        Glyph& glyph = entry->second;
        if (isNew && character >= ' ') {
            glyph.Index = FT_Get_Char_Index(_face, character);
            if (LoadUnscaled(glyph.Index))
                glyph.Advance = Ems(_face->glyph->metrics.horiAdvance) + _boldness;
        }
        return glyph;
    }

    float Kerning(char32_t left, char32_t right) {
        // Stays zero when the face has no kerning table or the lookup fails.
        FT_Vector kerning{};
        if (FT_HAS_KERNING(_face))
            FT_Get_Kerning(_face, GlyphOf(left).Index, GlyphOf(right).Index, FT_KERNING_UNSCALED, &kerning);
        return Ems(kerning.x);
    }

    const GlyphImage& ImageOf(char32_t character) {
        Glyph& glyph = GlyphOf(character);
        // A blank result is kept as well, so a character without a picture is not drawn again at
        // each use.
        if (!glyph.Image)
            glyph.Image = character > ' ' ? Place(Draw(character)) : GlyphImage();
        return *glyph.Image;
    }

private:
    // Overwrites the face's one glyph slot, so read the metrics before the next load.
    bool LoadUnscaled(FT_UInt index) { return FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE) == 0; }
    float Ems(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(_face->units_per_EM); }

    void Grow(int height) {
        // Rounds up to a power of two and never shrinks: a height of 70 gives 128 rows. As the
        // width is fixed, resizing leaves the rows already filled in place.
        _atlas.Size = {AtlasWidth, std::max(_atlas.Size.y, static_cast<int>(std::bit_ceil(unsigned(height))))};
        _atlas.Distances.resize(static_cast<std::size_t>(AtlasWidth) * _atlas.Size.y);
        // Goes up even when the size stays the same, because Reserve calls this for each glyph
        // whose texels are about to be written.
        ++_atlas.Version;
    }

    Vector2Int Reserve(Vector2Int size) {
        // Glyphs stand side by side on shelves. At x = 1000 a glyph 40 wide would reach 1040, past
        // 1024, so it starts a new shelf below the tallest glyph so far.
        if (_cursor.x + size.x > AtlasWidth)
            _cursor = {0, _shelfEnd};
        _shelfEnd = std::max(_shelfEnd, _cursor.y + size.y);
        Grow(_shelfEnd);
        return std::exchange(_cursor, _cursor + Vector2Int(size.x, 0));
    }

    DrawnGlyph Draw(char32_t character) {
        std::optional<DrawnGlyph> drawn = _printer.Take(character);
        // What the printer does not hand over is drawn here, while the caller waits.
        return drawn ? std::move(*drawn) : DrawGlyph(_face, character, _boldness);
    }

    GlyphImage Place(const DrawnGlyph& drawn) {
        const Vector2Int texels = drawn.Texels;
        if (texels.x == 0 || texels.x > AtlasWidth)
            return {};
        const Vector2Int corner = Reserve(texels);
        for (int y = 0; y < texels.y; ++y)
            std::copy_n(drawn.Distances.begin() + std::ptrdiff_t{y} * texels.x, texels.x,
                        _atlas.Distances.begin() + std::ptrdiff_t{corner.y + y} * AtlasWidth + corner.x);
        // The top row comes first in the atlas, so the bottom of the box has the larger y. A glyph
        // of 32 by 40 texels at (9, 0) gets Texels from (9, 40) to (41, 0), and a box of 0.5 by
        // 0.625 ems.
        return {.Box = {drawn.BottomLeft, drawn.BottomLeft + Vector2(texels) / float{TexelsPerEm}},
                .Texels = {{corner.x, corner.y + texels.y}, {corner.x + texels.x, corner.y}}};
    }

    std::string _bytes;  ///< The library reads from these for as long as the face is open.
    float _boldness;
    OpenFace _open;
    FT_Face _face;
    float _capHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    GlyphAtlas _atlas;
    // Starts to the right of the solid block, one texel clear of it.
    Vector2Int _cursor{SolidBlock + 1, 0};
    int _shelfEnd = SolidBlock + 1;
    GlyphPrinter _printer;  ///< Last, so that it stops before the rest goes.
};

Font::Font(std::string fileBytes, float boldness) : _face(std::make_unique<Face>(std::move(fileBytes), boldness)) {}

// Defined here, where Face is complete, as the unique_ptr needs that to delete it.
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
    // The middle of the block, (4, 4), so that blending with neighbouring texels still meets only
    // solid ones.
    return Vector2(SolidBlock / 2.0f);
}

const GlyphAtlas& Font::Atlas() const {
    return _face->Atlas();
}

Font& DefaultFont() {
    return *EngineState<BuiltInFonts>().Default;
}

}  // namespace throng
