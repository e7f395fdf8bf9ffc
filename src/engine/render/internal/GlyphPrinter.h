#pragma once

#include "engine/base/Math.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace throng {

/// An open typeface. FreeType wants one for each thread that draws.
struct OpenFace {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> Library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> Face{nullptr, FT_Done_Face};
};

/// Opens the font file's bytes, which must outlive the face, at the size at which glyphs are drawn. Throws for a
/// damaged file.
OpenFace OpenFontBytes(std::string_view bytes);

/// A glyph's signed distances, drawn but not yet placed in an atlas.
struct DrawnGlyph {
    Vector2Int Texels;                    ///< None for a blank.
    std::vector<std::uint8_t> Distances;  ///< Encoded as in the atlas, the top row first.
    Vector2 BottomLeft;                   ///< In ems from the pen.
};

/// Draws the glyph, thickened by `boldness` ems on each side.
DrawnGlyph DrawGlyph(FT_Face face, char32_t character, float boldness);

/// Draws the glyphs of the usual characters on other threads as soon as a font opens: each takes milliseconds, and
/// the first screens need dozens of them.
class GlyphPrinter {
public:
    GlyphPrinter(std::string_view bytes, float boldness);
    ~GlyphPrinter();

    /// The glyph, if it is one of those drawn ahead, waiting for it while it is drawn. Gives each glyph once; for a
    /// glyph not yet begun, lets the caller draw it.
    std::optional<DrawnGlyph> Take(char32_t character);

private:
    enum class Stage : std::uint8_t { Waiting, Drawing, Drawn, Taken };
    struct Slot {
        Stage At = Stage::Waiting;
        DrawnGlyph Glyph;
    };

    void Work(const std::stop_token& stop);

    std::string_view _bytes;
    float _boldness;
    std::mutex _mutex;
    std::condition_variable _drawn;
    std::vector<Slot> _slots;
    std::size_t _next = 0;
    std::vector<std::jthread> _workers;  ///< Last, so that they stop before the rest goes.
};

}  // namespace throng
