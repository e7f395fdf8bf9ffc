/*
 * Builds layouts from short strings and checks their line counts, sizes, caret positions and
 * glyphs. Expected widths are measured with the layout itself, so no font width is written down
 * here. Format belongs to the fixture, so a change to it also holds for the later Builds of the
 * same test.
 */
#include "engine/render/TextLayout.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

class TextLayoutTest : public EngineTest {
protected:
    TextLayoutTest() { Boot(); }

    // An empty box sets no limit on the width, so the text stays on one line and Size().x is its
    // full length.
    float WidthOf(std::string_view text) {
        TextLayout measured;
        measured.Build(text, Format, {});
        return measured.Size().x;
    }

    TextFormat Format;
    TextLayout Layout;
};

TEST_F(TextLayoutTest, WrapsAtBlanksAndBreaksOnlyAWordThatCannotFit) {
    struct Case {
        std::string_view Text;
        std::string_view WidestLine;
        int Lines;
    };
    for (const Case& each : {Case{"Tap to play", "Tap to play", 1}, Case{"Tap to play", "Tap to", 2},
                             Case{"Tap   \nto", "Tap", 2}, Case{"WWWWW", "WW", 3}, Case{"a\n", "a", 2}}) {
        // The box is just as wide as the widest line expected. WWWWW at the width of WW gives WW,
        // WW and W, so 3 lines. Blanks before a line break add no width, and a break at the end
        // opens an empty second line.
        const float width = WidthOf(each.WidestLine);
        Layout.Build(each.Text, Format, {{0, 0}, {width, 0}});
        EXPECT_EQ(Layout.LineCount(), each.Lines) << each.Text;
        EXPECT_NEAR(Layout.Size().x, width, 0.5f) << each.Text;
    }
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanBreakAWord) {
    Format.BestFit = true;
    const Rect box{{0, 0}, {WidthOf("Continue") / 2, 500}};
    Layout.Build("Continue", Format, box);
    EXPECT_EQ(Layout.LineCount(), 1);
    EXPECT_NEAR(Layout.FontSize(), Format.Size / 2, 0.2f);

    // The floor wins over the fit: the size stops at 40 although the word is then wider than the
    // box.
    Format.MinSize = 40;
    Layout.Build("Continue", Format, box);
    EXPECT_EQ(Layout.FontSize(), 40);
}

TEST_F(TextLayoutTest, AlignsToTheBox) {
    const Rect box{{-200, -100}, {200, 100}};
    Format.Alignment = TextAlignment::TopLeft;
    Layout.Build("Hi", Format, box);
    EXPECT_FLOAT_EQ(Layout.CaretPosition(0).x, -200);
    EXPECT_FLOAT_EQ(Layout.Extent().Max.y, 100);

    Format.Alignment = TextAlignment::Right;
    Layout.Build("Hi", Format, box);
    EXPECT_NEAR(Layout.CaretPosition(2).x, 200, 0.01f);
    // The box is centred on y 0, so capitals are centred when the baseline lies half their height
    // below 0.
    EXPECT_NEAR(Layout.CaretPosition(2).y, -DefaultFont().CapHeight() * Format.Size / 2, 0.01f);
}

TEST_F(TextLayoutTest, TagsAndStrikeMarksTakeNoRoomButUnknownTagsShow) {
    // Seven glyphs remain: é, b, c, 9 and the three characters of the unknown tag. The combining
    // stroke U+0336 becomes a flag on the 9 before it, and closing the inner colour brings back
    // the red.
    Layout.Build("<color=red>é<color=#00ff00>b</color>c</color>9\u0336<x>", Format, {});
    const std::span<const PlacedGlyph> glyphs = Layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 7U);
    EXPECT_EQ(glyphs[0].Character, U'é');
    EXPECT_EQ(glyphs[1].TagColor, (Color{0, 1, 0}));
    EXPECT_EQ(glyphs[2].TagColor, (Color{1, 0, 0}));
    EXPECT_EQ(glyphs[3].TagColor, std::nullopt);
    EXPECT_TRUE(glyphs[3].IsStruck);
    EXPECT_FALSE(glyphs[4].IsStruck);
}

}  // namespace

}  // namespace throng
