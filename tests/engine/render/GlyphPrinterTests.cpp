/*
 * Checks glyphs that a printer draws ahead of need against the same glyphs drawn directly. Drawing
 * the expected ones first gives the printer time to work, but how many it finishes is left open.
 */
#include "engine/render/internal/GlyphPrinter.h"
#include "engine/render/internal/Importers.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

constexpr float Boldness = 0.026f;

// Sits in the unnamed namespace, where the test library's own comparison would not find it, hence
// EXPECT_TRUE on the result.
bool operator==(const DrawnGlyph& left, const DrawnGlyph& right) {
    return left.Texels == right.Texels && left.Distances == right.Distances && left.BottomLeft == right.BottomLeft;
}

TEST(GlyphPrinterTest, GlyphsDrawnAheadAreThoseDrawnOnDemandAndEachIsGivenOnce) {
    const std::string bytes = ReadAssetFile(THRONG_DEFAULT_FONT);
    GlyphPrinter printer(bytes, Boldness);
    const OpenFace face = OpenFontBytes(bytes);
    const std::u32string_view characters = U"eaoitnrslhducmgpbfywkvxzjqETAOINSRLHDCUMGPBFYWKVXZJQ0123456789.,×~";
    std::vector<DrawnGlyph> expected;
    // Meanwhile the printer draws most of them.
    for (const char32_t character : characters)
        expected.push_back(DrawGlyph(face.Face.get(), character, Boldness));

    int drawnAhead = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (const std::optional<DrawnGlyph> ahead = printer.Take(characters[i])) {
            ++drawnAhead;
            EXPECT_TRUE(*ahead == expected[i]) << static_cast<std::uint32_t>(characters[i]);
            EXPECT_GT(ahead->Texels.x, 0);
        }
        // Holds after a miss as well: a glyph asked for too early is not offered later.
        EXPECT_FALSE(printer.Take(characters[i]).has_value());
    }
    EXPECT_GT(drawnAhead, 0);
    EXPECT_FALSE(printer.Take(U'é').has_value());
}

}  // namespace

}  // namespace throng
