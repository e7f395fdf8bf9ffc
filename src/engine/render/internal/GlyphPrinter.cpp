/*
 * Draws glyphs as small signed distance fields, either on request or ahead of time on worker
 * threads. A glyph is rendered enlarged, padded, turned into distances and averaged down to bytes.
 * The printer gives each character of a fixed list a slot; workers claim slots in order, and Take
 * hands a finished glyph over or tells the caller to draw it. One mutex guards the slots and the
 * cursor, while the drawing itself runs unlocked, with a separate FreeType face for each worker.
 */
#include "engine/render/internal/GlyphPrinter.h"

#include "engine/render/Font.h"
#include "engine/render/internal/DistanceField.h"

#include <fmt/format.h>

#include <stdexcept>

namespace throng {

namespace {

/// Glyphs are drawn this many times larger than they are stored, which makes their distances smooth.
constexpr int Oversampling = 3;
constexpr int PixelsPerEm = Font::TexelsPerEm * Oversampling;
constexpr int Workers = 2;
/// Commonest first, so that the first words find theirs ready.
constexpr std::u32string_view DrawnAhead =
    U"eaoitnrslhducmgpbfywkvxzjqETAOINSRLHDCUMGPBFYWKVXZJQ0123456789.,!?:'-+×%/()&\"#$*;<=>@[\\]^_`{|}~";

/// The bitmap's coverage, in a larger image with a margin on its left and top.
std::vector<float> PaddedCoverage(const FT_Bitmap& bitmap, Vector2Int size, int margin) {
    // The margin stays at zero coverage and gives the distances outside the outline room to fall
    // off.
    std::vector<float> coverage(static_cast<std::size_t>(size.x) * size.y);
    for (std::size_t y = 0; y < bitmap.rows; ++y) {
        for (std::size_t x = 0; x < bitmap.width; ++x)
            coverage[(y + margin) * size.x + x + margin] =
                static_cast<float>(bitmap.buffer[y * bitmap.pitch + x]) / 255;
    }
    return coverage;
}

/// Moving the edge outwards thickens the strokes and rounds their corners.
std::uint8_t Encode(float pixelsInside, float boldness) {
    // The outline itself maps to the middle: 0 pixels inside without boldness gives 255 * 0.5, cut
    // to 127. A point Spread ems inside gives 255, one as far outside gives 0, and anything beyond
    // is clamped. Boldness moves the middle value outwards by that many ems.
    return static_cast<std::uint8_t>(255 *
                                     Clamp01(0.5f + (pixelsInside / PixelsPerEm + boldness) / (2 * Font::Spread)));
}

// Each texel is the mean of a block of 3 by 3 distances, so `distances` must measure exactly
// `texels` times Oversampling.
std::vector<std::uint8_t> Shrink(const std::vector<float>& distances, Vector2Int texels, float boldness) {
    std::vector<std::uint8_t> encoded(static_cast<std::size_t>(texels.x) * texels.y);
    const std::size_t sourceWidth = static_cast<std::size_t>(texels.x) * Oversampling;
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            float sum = 0;
            for (int i = 0; i < Oversampling * Oversampling; ++i) {
                // The counter runs through the block row by row: i = 5 is its row 1, column 2.
                const int row = y * Oversampling + i / Oversampling;
                const int column = x * Oversampling + i % Oversampling;
                sum += distances[row * sourceWidth + column];
            }
            encoded[static_cast<std::size_t>(y) * texels.x + x] = Encode(sum / (Oversampling * Oversampling), boldness);
        }
    }
    return encoded;
}

// The cast to an unsigned byte matters: a plain char may be negative, and its sign bits would
// overwrite the higher bytes. The caller makes sure that the bytes exist.
std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// FreeType shortens the tables that run past the end of the file, so a file cut short opens, and then lacks glyphs
/// or kerning. The table directory of a single font tells.
void RefuseCutShort(FT_Face face, std::string_view bytes) {
    constexpr std::size_t Header = 12;
    constexpr std::size_t Entry = 16;
    // A collection starts with "ttcf" and a header of its own, so its directory is not where the
    // code below looks.
    if (!FT_IS_SFNT(face) || bytes.size() < Header || bytes.starts_with("ttcf"))
        return;
    const std::size_t tables = BigEndianAt(bytes, 4, 2);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t at = Header + i * Entry;
        // The entry itself must fit before its offset, at byte 8, and its length, at byte 12, are
        // read.
        if (at + Entry > bytes.size() ||
            std::size_t{BigEndianAt(bytes, at + 8, 4)} + BigEndianAt(bytes, at + 12, 4) > bytes.size())
            throw std::runtime_error(
                fmt::format("is cut short: it holds {} bytes, and its tables need more", bytes.size()));
    }
}

}  // namespace

OpenFace OpenFontBytes(std::string_view bytes) {
    if (bytes.empty())
        throw std::runtime_error("is empty");
    OpenFace open;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        // Owned at once, so that a failure below frees it. OpenFace declares the library before
        // the face, so the face goes first; FreeType's library takes its remaining faces with it.
        open.Library.reset(library);
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face) ==
            0)
            open.Face.reset(face);
    }
    // The face is asked only once it is known to be open. Fonts of bitmaps alone are refused,
    // because DrawGlyph loads outlines.
    if (!open.Face || !FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, PixelsPerEm) != 0)
        throw std::runtime_error("not a readable font");
    RefuseCutShort(face, bytes);
    return open;
}

DrawnGlyph DrawGlyph(FT_Face face, char32_t character, float boldness) {
    // A character that the font lacks has index 0, the font's own sign for a missing glyph, and
    // that is drawn.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlotRec& slot = *face->glyph;
    // Wide enough for the distances to fade out fully even around the thickened edge.
    const int margin = CeilToInt((Font::Spread + boldness) * PixelsPerEm);
    // The added texel makes up for the division rounding down: 20 padded pixels give 20 / 3 + 1 =
    // 7 texels, or 21 pixels. Without it, PaddedCoverage could write past the image.
    const Vector2Int texels = (Vector2Int(slot.bitmap.width, slot.bitmap.rows) + 2 * margin) / Oversampling + 1;
    if (slot.bitmap.width == 0)
        return {};
    const Vector2Int pixels = texels * Oversampling;
    // FreeType gives the bitmap's top above the baseline. The padded image starts a margin higher
    // and ends pixels.y below that: a top of 20, a margin of 5 and a height of 42 put the bottom
    // at -17 pixels.
    const Vector2 bottomLeft =
        Vector2(slot.bitmap_left - margin, slot.bitmap_top + margin - pixels.y) / float{PixelsPerEm} +
        Vector2(boldness / 2, 0);
    return {.Texels = texels,
            .Distances = Shrink(SignedDistances(PaddedCoverage(slot.bitmap, pixels, margin), pixels), texels, boldness),
            .BottomLeft = bottomLeft};
}

// The slots have their final size before any worker starts, and never grow. Only a view of the
// bytes is kept, so they must outlive the printer.
GlyphPrinter::GlyphPrinter(std::string_view bytes, float boldness)
    : _bytes(bytes), _boldness(boldness), _slots(DrawnAhead.size()) {
    for (int worker = 0; worker < Workers; ++worker)
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

GlyphPrinter::~GlyphPrinter() {
    // All are asked before any is joined, so that they finish their current glyphs side by side.
    // The joining happens when `_workers` is destroyed.
    for (std::jthread& worker : _workers)
        worker.request_stop();
}

std::optional<DrawnGlyph> GlyphPrinter::Take(char32_t character) {
    const std::size_t place = DrawnAhead.find(character);
    if (place == std::u32string_view::npos)
        return std::nullopt;
    std::unique_lock lock(_mutex);
    Slot& slot = _slots[place];
    // Only a glyph in progress is worth waiting for. One still waiting is claimed by the next
    // line, and the workers then pass it over.
    _drawn.wait(lock, [&] { return slot.At != Stage::Drawing; });
    if (std::exchange(slot.At, Stage::Taken) != Stage::Drawn)
        return std::nullopt;
    return std::move(slot.Glyph);
}

void GlyphPrinter::Work(const std::stop_token& stop) {
    OpenFace open;
    try {
        // If this fails, the worker has claimed no slot, so Take never waits for it.
        open = OpenFontBytes(_bytes);
    } catch (const std::exception&) {
        return;  // The font's owner finds out for itself.
    }
    while (!stop.stop_requested()) {
        // Held from the search until the slot is marked, so that two workers cannot claim the same
        // one.
        std::unique_lock lock(_mutex);
        // The cursor only moves forward, which is enough because no slot returns to Waiting.
        while (_next < _slots.size() && _slots[_next].At != Stage::Waiting)
            ++_next;
        if (_next == _slots.size())
            return;
        const std::size_t place = _next;
        _slots[place].At = Stage::Drawing;
        lock.unlock();
        DrawnGlyph glyph;
        Stage outcome = Stage::Drawn;
        try {
            glyph = DrawGlyph(open.Face.get(), DrawnAhead[place], _boldness);
        } catch (const std::exception&) {
            // A failed slot must leave Drawing too, or Take would wait for it forever.
            outcome = Stage::Taken;  // Whoever needs it draws it.
        }
        lock.lock();
        _slots[place].Glyph = std::move(glyph);
        _slots[place].At = outcome;
        // Callers may be waiting for different slots, so all wake and check their own.
        _drawn.notify_all();
    }
}

}  // namespace throng
