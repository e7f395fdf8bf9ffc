/*
 * Checks layout groups, size fitters and text sizes by the rects that they produce. A test shows a
 * prefab, changes a size, a text or the active state, and lets frames run so that the layout
 * catches up. Expected places are in canvas units from the middle of the screen.
 * Layout::ForceRebuild is the one path here that needs no frame.
 */
#include "CanvasTest.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/layout/GridLayoutGroup.h"

namespace throng {

namespace {

using Layouts = CanvasTest;

TEST_F(Layouts, ARowSharesSpareRoomByWeightAndShrinksTowardsTheMinimum) {
    Show(R"(
      - name: Row
        components:
          RectTransform: {size: [640, 100]}
          HorizontalLayoutGroup: {padding: 10, spacing: 20, controlWidth: true, controlHeight: true, expandHeight: true}
        children:
          - {name: A, components: {LayoutElement: {preferredSize: 200, minSize: [100, 0]}}}
          - {name: Badge, components: {LayoutElement: {ignoreLayout: true}}}
          - {name: B, components: {LayoutElement: {preferredSize: 100, flexibleSize: 1}}})");
    // Padding and spacing leave 600 units of the 640. The preferred sizes take 200 and 100, and
    // the spare 300 all go to B, the only flexible child, which becomes 400 wide. Badge stays out
    // of the row and keeps its own centred rect.
    EXPECT_TRUE(Covers("A", {-310, -40}, {-110, 40}));
    EXPECT_TRUE(Covers("B", {-90, -40}, {310, 40}));
    EXPECT_TRUE(Covers("Badge", {-50, -50}, {50, 50}));

    RectOf("Row").SetSize(HorizontalAxis, 240);
    RunFrames();
    // Now 200 units are left, halfway between the minimum sum of 100 and the preferred sum of 300.
    // Both children therefore stop halfway: A at 150, B at 50.
    EXPECT_TRUE(Covers("A", {-110, -40}, {40, 40}));
    EXPECT_TRUE(Covers("B", {60, -40}, {110, 40}));
}

TEST_F(Layouts, AFittedColumnFollowsItsChildrenInTheSameFrame) {
    Show(R"(
      - name: Column
        components:
          RectTransform: {pivot: [0.5, 1]}
          VerticalLayoutGroup: {spacing: 10}
          ContentSizeFitter: {fitHeight: true}
        children:
          - {name: A, components: {RectTransform: {}}}
          - {name: B, components: {RectTransform: {}}}
          - {name: C, components: {RectTransform: {}}})");
    // The pivot is at the top, so the column grows downwards: three children of 100 and two gaps
    // of 10 make 320.
    EXPECT_TRUE(Covers("Column", {-50, -320}, {50, 0}));

    Named("B").SetActive(false);
    RunFrames();
    EXPECT_TRUE(Covers("C", {-50, -210}, {50, -110}));

    RectOf("A").SetSize(VerticalAxis, 40);
    RunFrames();
    EXPECT_TRUE(Covers("Column", {-50, -150}, {50, 0}));
}

constexpr std::string_view Grid = R"(
      - name: Grid
        active: false
        components:
          RectTransform: {size: [250, 400]}
          GridLayoutGroup: {cellSize: [100, 50], spacing: 10, childAlignment: Top}
        children:
          - {name: A, components: {RectTransform: {}}}
          - {name: B, components: {RectTransform: {}}}
          - {name: C, components: {RectTransform: {}}})";

TEST_F(Layouts, AForcedRebuildWorksOnInactiveObjects) {
    Show(Grid);
    Layout::ForceRebuild(RectOf("Grid"));

    // Two columns fit into 250 units, as three would need 320. They take 210, centred from -105 to
    // 105. C starts the second row at the left and is not centred by itself.
    EXPECT_TRUE(Covers("B", {5, 150}, {105, 200}));
    EXPECT_TRUE(Covers("C", {-105, 90}, {-5, 140}));
}

TEST_F(Layouts, ChildrenKeepTheirPlacesWhenTheLayoutIsDisabled) {
    Show(Grid);
    Named("Grid").SetActive(true);
    RunFrames();
    // The group goes off before the children change. Were it still on, C would move up into the
    // first cell.
    Get<GridLayoutGroup>("Grid").SetEnabled(false);
    Named("A").SetActive(false);
    Named("C").SetSiblingIndex(0);
    RunFrames();

    EXPECT_TRUE(Covers("C", {-105, 90}, {-5, 140}));
}

TEST_F(Layouts, TextAsksForItsWidthAndThenForTheHeightOfItsWrappedLines) {
    Show(R"(
      - {name: Line, components: {Text: {text: one two}, ContentSizeFitter: {fitWidth: true, fitHeight: true}}}
      - name: Block
        components:
          RectTransform: {size: [200, 10]}
          Text: {text: one two three four five six, wrap: true}
          ContentSizeFitter: {fitHeight: true})");
    const Vector2 line = RectOf("Line").Size();
    // More than two and a half lines means that the text wrapped into at least three.
    EXPECT_GT(RectOf("Block").Size().y, 2.5f * line.y);

    Get<Text>("Line").SetText("one two one two");
    RunFrames();
    EXPECT_GT(RectOf("Line").Size().x, 2 * line.x);
    // Given the room that it asked for, a text does not shrink.
    EXPECT_EQ(Get<Text>("Line").Typeset().FontSize(), 48);
    EXPECT_EQ(Get<Text>("Block").Typeset().FontSize(), 48);
}

}  // namespace

}  // namespace throng
