/*
 * Checks where rects end up: by anchors and margins, on screens of other shapes, after moves and
 * changes of parent, and under tweens and clips. The positions read back are those of the pivot,
 * and Covers compares the corners. Several tests read a rect straight after a change, without
 * running a frame, since rects follow their parents at once. Screen size, root canvases, tweens
 * and clips do need frames before they are compared.
 */
#include "CanvasTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiTweens.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"

namespace throng {

namespace {

using Rects = CanvasTest;

struct SizeWatcher : UiComponent {
    void OnRectSizeChanged() override { ++Changes; }
    int Changes = 0;
};

TEST_F(Rects, PresetsAndMarginsPlaceRectsInTheirParent) {
    Show(R"(
      - name: Panel
        components: {RectTransform: {size: [1000, 600]}}
        children:
          - {name: Corner, components: {RectTransform: {anchor: TopLeft, position: [40, -40], size: [200, 80]}}}
          - {name: Inset, components: {RectTransform: {anchor: Stretch, size: 300, margins: [10, 20, 30, 40]}}}
          - {name: Bar, components: {RectTransform: {anchor: StretchBottom, size: [0, 50], margins: 100}}}
          - {name: Half, components: {RectTransform: {anchorMin: [0.5, 0], anchorMax: 1, pivot: 0, margins: 5}}})");

    // A preset sets the pivot too: the upper left corner of Corner, not its middle, lies 40 units
    // in from that of Panel.
    EXPECT_TRUE(Covers("Corner", {-460, 180}, {-260, 260}));
    // Margins run left, top, right, bottom. On a stretched rect they replace the given size, so
    // the 300 has no effect.
    EXPECT_TRUE(Covers("Inset", {-490, -260}, {470, 280}));
    // Only the stretched axis takes the margins; vertically the bar keeps its height of 50 at the
    // bottom edge.
    EXPECT_TRUE(Covers("Bar", {-400, -300}, {400, -250}));
    // The anchors span the right half, 0 to 500 across, and the margin of 5 is taken off on all
    // sides.
    EXPECT_TRUE(Covers("Half", {5, -295}, {495, 295}));
}

TEST_F(Rects, TheCanvasGrowsToFillEveryScreenAndItsCameraAgrees) {
    Show("\n  - {name: Corner, components: {RectTransform: {anchor: TopRight}}}");

    // The smaller of the two ratios sets the scale, so the canvas never gets below 1125 by 2000.
    // For 768 by 1024 that is 1024 / 2000 = 0.512, and the width becomes 768 / 0.512 = 1500.
    const std::pair<Vector2Int, Vector2> cases[] = {
        {{540, 960}, {1125, 2000}}, {{768, 1024}, {1500, 2000}}, {{900, 2100}, {1125, 2625}}};
    for (const auto& [pixels, units] : cases) {
        TestDevice().Display = ScreenInfo::ForPixels(pixels);
        RunFrames();
        EXPECT_TRUE(Covers("Corner", units / 2.0f - 100.0f, units / 2.0f));
        const Vector2 seenAt = UiSpace::GetCamera()->WorldToScreenPoint(Named("Corner").Position());
        // The pivot of Corner is its upper right corner, so the camera must see it exactly at the
        // far corner of the display.
        EXPECT_LT(glm::distance(seenAt, TestDevice().Display.Size), 0.1f);
    }
}

TEST_F(Rects, AMovedObjectKeepsItsNewPlaceThroughResizingCloningAndReparenting) {
    Show(R"(
      - name: Panel
        components: {RectTransform: {size: 400}}
        children: [{name: Coin, components: {RectTransform: {anchor: Right}}}])");

    Named("Coin").SetPosition({150, 30, 0});
    RectOf("Panel").SetSizeDelta({600, 400});
    // The right edge of Panel was at 200 when Coin went to 150, which makes -50 from the anchor.
    // The edge then moves to 300, and Coin goes along to 250.
    EXPECT_EQ(RectOf("Coin").AnchoredPosition(), Vector2(-50, 30));
    EXPECT_EQ(Named("Coin").Position(), Vector3(250, 30, 0));

    Named("Coin").SetPosition({260, 30, 0});
    // The clone must take over the moved place, not the one from the prefab.
    EXPECT_EQ(Instantiate(Named("Coin"), Named("Panel"))->Position(), Vector3(260, 30, 0));
    EXPECT_EQ(Instantiate(Named("Coin"), {7, 8, 0}, Quaternion(), Named("Panel"))->Position(), Vector3(7, 8, 0));

    Named("Panel").SetPosition({100, 0, 0});
    Named("Coin").SetParent(Root);
    // Panel carried Coin from 260 to 360, and the change of parent keeps that place in the world.
    EXPECT_EQ(Named("Coin").Position(), Vector3(360, 30, 0));
    const Vector2 anchored = RectOf("Coin").AnchoredPosition();
    Named("Coin").SetParent(Named("Panel"), Keep::LocalPose);
    // With the local pose kept it is the distance from the anchor that stays, and the place in the
    // world may change.
    EXPECT_EQ(RectOf("Coin").AnchoredPosition(), anchored);
}

TEST_F(Rects, ReparentingKeepsTheWorldPoseBetweenParentsWithOneCentre) {
    Show(R"(
      - name: Panel
        components: {RectTransform: {size: 400}}
        children: [{name: Coin, components: {RectTransform: {anchor: Right}}}])");

    Named("Coin").SetParent(Root);
    // Both parents have their middle at the same point, so the local position stays 200 while the
    // anchor moves from the edge of Panel to that of the canvas. The anchored position must be
    // worked out anew all the same.
    EXPECT_EQ(Named("Coin").Position(), Vector3(200, 0, 0));
}

TEST_F(Rects, InactiveRectsFollowTheirParentAndReportTheirSize) {
    Show(R"(
      - name: Panel
        components: {RectTransform: {size: 400}}
        children:
          - {name: Hidden, active: false, components: {RectTransform: {anchor: Top}}}
          - {name: Fill, components: {RectTransform: {anchor: Stretch}}})");
    EXPECT_EQ(Named("Hidden").Position(), Vector3(0, 200, 0));
    const Ref<SizeWatcher> watcher = Named("Fill").AddComponent<SizeWatcher>();

    Named("Panel").SetActive(false);
    RectOf("Panel").SetAnchoredPosition({10, 0});
    // Moving the parent leaves the size of Fill alone, so nothing is reported.
    EXPECT_EQ(watcher->Changes, 0);
    RectOf("Panel").SetSize(VerticalAxis, 600);
    EXPECT_EQ(watcher->Changes, 1);
    // The upper edge is now 300 above the middle of Panel, and Hidden follows although both are
    // inactive.
    EXPECT_EQ(Named("Hidden").Position(), Vector3(10, 300, 0));
}

TEST_F(Rects, RootCanvasesShareOneSpaceWhereverTheirParentsGo) {
    AddFile("Level.prefab", R"(
        position: [5, 6, 7]
        rotation: [0, 90, 0]
        children:
          - name: Hud
            components: {Canvas: {}}
            children: [{name: Mark, components: {RectTransform: {anchor: Top}}}])");
    Show("\n  - {name: Mark, components: {RectTransform: {anchor: Top}}}");
    const Ref<SceneObject> level = Spawn("Level");
    level->SetPosition({0, 0, 300});
    RunFrames();

    // Hud sits in a turned and shifted parent, yet its canvas is a root and is laid out like the
    // other one.
    EXPECT_LT(glm::distance(level->Find("Hud/Mark")->Position(), Named("Mark").Position()), 0.01f);
}

TEST_F(Rects, ScreenPointsComeBackInTheSpaceOfATurnedAndScaledRect) {
    Show("\n  - {name: Card, rotation: [0, 0, 90], scale: 2, components: {RectTransform: {position: [100, 0]}}}");

    // The point lies 60 units above the pivot. Turning it back by 90 degrees gives (60, 0), and
    // halving for the scale gives (30, 0).
    EXPECT_LT(glm::distance(*RectOf("Card").ScreenToLocal(At(100, 60)), Vector2(30, 0)), 0.01f);
    Named("Card").SetLocalScale(Vector3(0));
    // A scale of 0 cannot be undone, so no point counts as inside, not even the pivot.
    EXPECT_FALSE(RectOf("Card").ContainsScreenPoint(At(100, 0)));
}

TEST_F(Rects, TweensReachTheirEndsAndThoseOfARectDieWithItsObjects) {
    Show("\n  - {name: Bar, components: {Image: {}, CanvasGroup: {}}}");
    Tweens::Fade(Get<CanvasGroup>("Bar"), 0.25f, 0.1f);
    Tweens::Fill(Get<Image>("Bar"), 0.5f, 0.1f);
    Tweens::AnchoredMoveX(RectOf("Bar"), 70, 0.1f);
    Tweens::AnchoredMoveY(RectOf("Bar"), 80, 0.1f);
    Tweens::Resize(RectOf("Bar"), {10, 20}, 100);
    RunSeconds(0.2f);
    // Four tweens are over by now, but the resize would take 100 seconds. Killing with true puts
    // it at its end, so the bar is 10 by 20 around (70, 80).
    Tweens::Kill(Named("Bar"), true);

    EXPECT_EQ(Get<CanvasGroup>("Bar").Alpha(), 0.25f);
    EXPECT_EQ(Get<Image>("Bar").FillAmount(), 0.5f);
    EXPECT_TRUE(Covers("Bar", {65, 70}, {75, 90}));
}

TEST_F(Rects, AClipDrivesAnImageAndItsRect) {
    AddFile("Power.asset", R"(
        type: AnimatorController
        start: Rise
        states:
          Rise:
            clip:
              type: AnimationClip
              tracks: {.: {fillAmount: {0: 0, 0.1: 0.75}, anchoredPosition: {0: [0, 0], 0.1: [20, 30]}}})");
    Show("\n  - {name: Bar, components: {Image: {}, Animator: {controller: Power}}}");
    RunSeconds(0.2f);

    EXPECT_FLOAT_EQ(Get<Image>("Bar").FillAmount(), 0.75f);
    // The clip has passed its last key at 0.1 seconds and holds it: the rect of 100 by 100 stays
    // around (20, 30).
    EXPECT_TRUE(Covers("Bar", {-30, -20}, {70, 80}));
}

}  // namespace

}  // namespace throng
