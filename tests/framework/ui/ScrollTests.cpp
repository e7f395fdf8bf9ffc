/*
 * Drives a horizontal scroll view and its helpers with simulated fingers and compares the content
 * position with worked-out numbers. Open writes the prefabs, boots and places the list on a
 * canvas; Pull then drags by an exact distance in canvas units. Moving the content to the left
 * makes ContentX negative, so its range runs from 0 to -1600. The last test needs no canvas and
 * checks the size fitter alone.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "framework/ui/scroll/CustomContentSizeFitter.h"
#include "framework/ui/scroll/CustomScrollRect.h"
#include "framework/ui/scroll/DefaultScrollChild.h"
#include "framework/ui/scroll/ScrollContentController.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

constexpr Vector2 Middle{540, 960};
// Canvas units per screen pixel: a pull of 400 units is 400 / Pixel = 384 pixels of finger travel.
constexpr float Pixel = 1125.0f / 1080;

/// Five cells in a row, each as wide as the view: 1600 units are hidden.
class ScrollView : public FrameworkTest {
protected:
    void Open(std::string_view changes = "") {
        AddFile("Stage.prefab", "components: {Canvas: {}, EventSystem: {}}");
        AddFile("Cell.prefab", "components: {RectTransform: {size: 400}, DefaultScrollChild: {}}");
        AddFile("Row.prefab", R"(
            components:
              RectTransform: {size: 400}
              Image: {}
              CustomScrollRect: {content: Content, viewport: Viewport, vertical: false}
              ScrollContentController: {}
            children:
              - name: Viewport
                components: {RectTransform: {anchor: Stretch}}
                children:
                  - name: Content
                    components: {RectTransform: {anchor: Left, size: [2000, 400]}, HorizontalLayoutGroup: {}}
                    children: [{template: Cell}, {template: Cell}, {template: Cell}, {template: Cell}, {template: Cell}]
        )");
        // The list extends Row, so the changes need to name only what differs, and empty changes
        // leave Row as it is.
        AddFile("List.prefab", fmt::format("extends: Row\n{}", changes));
        Boot();
        Scroll = Instantiate(Assets().Load<CustomScrollRect>("List"), Spawn("Stage"));
        Controller = Scroll->GetComponent<ScrollContentController>();
        // The layout needs frames to settle before positions can be read.
        RunFrames(2);
    }

    /// Leaves the finger down and at rest, with the content pulled that many units to the right.
    Vector2 Pull(float units) {
        // The first 40 pixels, taken in the direction of the pull, start the drag; the content is
        // then moved by the distance from the grip alone.
        const Vector2 grip = Middle + Vector2(std::copysign(40.0f, units), 0);
        const Vector2 end = grip + Vector2(units / Pixel, 0);
        Press(Middle);
        Move(grip);
        Move(end);
        // Resting lets the speed die away, so a later release does not fling the content.
        RunSeconds(1);
        return end;
    }

    float ContentX() const { return Scroll->Content()->AnchoredPosition().x; }
    bool IsFocused(int index) const { return Controller->Children()[index].As<DefaultScrollChild>()->IsFocused(); }

    Ref<CustomScrollRect> Scroll;
    Ref<ScrollContentController> Controller;
};

TEST_F(ScrollView, ElasticContentGivesAtTheEdgeAndSpringsBackOnRealTime) {
    Open();
    Time::SetScale(0);
    const Vector2 finger = Pull(400);
    // The content is pulled 400 units past its left edge but follows by only about 141.9, since
    // the resistance grows with the distance.
    EXPECT_NEAR(ContentX(), 400 * (1 - 1 / 1.55f), 0.5f);
    Release(finger);
    RunSeconds(1);
    EXPECT_NEAR(ContentX(), 0, 0.5f);
}

TEST_F(ScrollView, AClampedFlingCoastsAndNeverPassesTheEdge) {
    Open("components: {CustomScrollRect: {movementType: Clamped}}");
    Swipe(Middle, Middle - Vector2(500, 0), 0.08f);
    // The swipe itself covers 500 * Pixel, about 521 units, so the rest of the way to -1600 has to
    // come from coasting.
    ASSERT_GT(ContentX(), -800);
    EXPECT_FALSE(RunUntil([&] { return ContentX() < -1600.1f; }, 3));
    EXPECT_NEAR(ContentX(), -1600, 0.1f);
    EXPECT_EQ(Scroll->GetScrollHorizontalDirection(), -1);
}

TEST_F(ScrollView, ASecondFingerChangesNothing) {
    Open();
    std::string events;
    Scroll->EventBeginDrag += Unowned([&] { events += "begin "; });
    Scroll->EventEndDrag += Unowned([&] { events += "end "; });
    const Vector2 finger = Pull(-300);
    // The second finger uses pointer 1 and moves far enough to drag by itself, yet neither the
    // position nor the events may show it.
    Press(Middle, 1);
    Move(Middle + Vector2(80, 0), 1);
    Move(Middle + Vector2(160, 0), 1);
    Release(Middle + Vector2(160, 0), 1);
    EXPECT_NEAR(ContentX(), -300, 0.5f);
    EXPECT_TRUE(Scroll->IsDragging());

    // Ending the drag by code and then lifting the finger must produce one end between them, not
    // two.
    Scroll->SetIsDragging(false);
    Release(finger);
    EXPECT_EQ(events, "begin end ");
}

TEST_F(ScrollView, FullScreenScrollStartsOnlyAtTheLeftAndGoesAgainstTheFinger) {
    Open("components: {CustomScrollRect: {fullScreenScroll: true, inertia: false}}");
    // Both swipes run at y 100, well below the list in the middle of the screen. The one starting
    // at x 432 is ignored and the one at 216 counts. Its 100 pixels arrive as 100 units, without
    // the Pixel factor, which would give 104.
    Swipe({432, 100}, {532, 100});
    EXPECT_EQ(ContentX(), 0);
    Swipe({216, 100}, {316, 100});
    EXPECT_NEAR(ContentX(), -100, 0.5f);
    EXPECT_FALSE(Scroll->IsDragging());
}

TEST_F(ScrollView, EdgesFadeWhereTheContentGoesOnOutOfSight) {
    Open("components: {ScrollEdgeFade: {scrollRect: ., start: Start, end: End, length: 200}}\n"
         "children: [{name: Start, components: {Image: {}}}, {name: End, components: {Image: {}}}]");
    const auto alphaOf = [&](std::string_view name) {
        return Scroll->Object().Find(name)->GetComponent<Image>()->Alpha();
    };
    struct Case {
        float ContentX;
        float Start;
        float End;
    };
    // An edge's alpha is the hidden length beyond it divided by 200, at most 1. At -100 the start
    // hides 100 and shows 0.5, while the end hides 1500 and shows 1; at -1600 the end hides
    // nothing.
    for (const auto [contentX, start, end] :
         {Case{0, 0, 1}, Case{-100, 0.5f, 1}, Case{-1500, 1, 0.5f}, Case{-1600, 1, 0}}) {
        Scroll->Content()->SetAnchoredPosition({contentX, 0});
        RunFrames(2);
        EXPECT_NEAR(alphaOf("Start"), start, 0.01f) << contentX;
        EXPECT_NEAR(alphaOf("End"), end, 0.01f) << contentX;
    }
    Scroll->Content()->SetSize(CustomScrollRect::AxisX, 400);
    RunFrames(2);
    EXPECT_EQ(alphaOf("Start") + alphaOf("End"), 0) << "content that fits hides nothing";
}

TEST_F(ScrollView, PositionsConvertBothWays) {
    Open();
    const float local = Scroll->GetLocalFromNormalize(0.25f, CustomScrollRect::AxisX);
    // The local position runs from -200 at 0 to -1800 at 1, so 0.25 gives -200 - 0.25 * 1600 =
    // -600. Clamping -5000 therefore stops at -1800.
    EXPECT_NEAR(local, -600, 0.01f);
    EXPECT_NEAR(Scroll->GetNormalizeFromLocal(local, CustomScrollRect::AxisX), 0.25f, 1e-5f);
    // The content is as tall as the view, so there is no vertical range to divide by and the
    // answer is 0.
    EXPECT_EQ(Scroll->GetNormalizeFromLocal(70, CustomScrollRect::AxisY), 0);
    EXPECT_NEAR(Scroll->ClampLocalPosition(-5000), -1800, 0.01f);
    EXPECT_THROW(Scroll->GetLocalFromNormalize(0, 3), std::out_of_range);
}

TEST_F(ScrollView, AScrollbarDrivesItAndTakesRoomOnlyWhileNeeded) {
    Open(R"(
components:
  CustomScrollRect: {horizontalScrollbar: Bar, horizontalScrollbarVisibility: AutoHideAndExpandViewport}
children:
  - {name: Bar, components: {RectTransform: {anchor: StretchBottom, size: [0, 30]}, Scrollbar: {}}})");
    const Ref<Scrollbar> bar = Scroll->GetScrollbar(CustomScrollRect::AxisX).Bar;
    // The bar takes its 30 units from the height of 400. Its size is the visible share, 400 / 2000
    // = 0.2, and a value of 0.5 is half of the hidden 1600.
    EXPECT_NEAR(Scroll->ViewRect().Size().y, 370, 0.01f);
    EXPECT_NEAR(bar->Size(), 0.2f, 1e-4f);
    bar->SetValue(0.5f);
    EXPECT_NEAR(ContentX(), -800, 0.01f);

    // Content of 300 fits into 400, so the bar disappears and the view gets its full height back.
    Scroll->Content()->SetSize(HorizontalAxis, 300);
    RunFrames(2);
    EXPECT_FALSE(bar->Object().IsActive());
    EXPECT_NEAR(Scroll->ViewRect().Size().y, 400, 0.01f);
}

TEST_F(ScrollView, AListOpensOnItsDefaultCellAndSnapsToTheNearest) {
    Open();
    Controller->SetCustomDefaultFocusIndex(3);
    Controller->Show();
    // Cell 3 begins after three cells of 400. The listener is added only afterwards, so opening
    // the list does not count as a change.
    EXPECT_NEAR(ContentX(), -1200, 0.01f);
    int changes = 0;
    Controller->EventCurrentIndexChanged += Unowned([&](IScrollChild&) { ++changes; });

    // From -1200 the pull leads to -940, which is 140 from cell 2 at -800 and 260 from cell 3, so
    // the list snaps to cell 2.
    Release(Pull(260));
    RunSeconds(1.2f);
    EXPECT_NEAR(ContentX(), -800, 0.1f);
    EXPECT_TRUE(IsFocused(2));
    EXPECT_FALSE(IsFocused(3));
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollView, AListWhoseCellsAreGoneCanStillBeDragged) {
    Open();
    Controller->Show();
    // The search has to skip inactive cells, which is what makes this loop come to an end.
    while (const Ref<DefaultScrollChild> cell = Scroll->Object().GetComponentInChildren<DefaultScrollChild>())
        cell->Object().SetActive(false);
    Controller->FullRefresh();
    Release(Pull(-260));
    RunSeconds(1.2f);
    // With no cell left the index is -1, and the content stays where it was dropped, as there is
    // nothing to snap to.
    EXPECT_EQ(Controller->CurrentElementIndex(), -1);
    EXPECT_NEAR(ContentX(), -260, 1);
}

using SizeFitter = FrameworkTest;

TEST_F(SizeFitter, PadsItsSourceAndRebuildsWhileInactiveOnlyWhenForced) {
    AddFile("Box.prefab", R"(
        components:
          RectTransform: {}
          CustomContentSizeFitter:
            {sourceRect: Source, horizontalFit: PreferredSize, horizontalPadding: 40,
             verticalFit: MinSize, verticalPaddingType: ScreenSize, verticalPadding: 0.1}
        children:
          - {name: Source, components: {RectTransform: {}, LayoutElement: {minSize: 50, preferredSize: 300}}}
    )");
    Boot();
    const auto fitter = Spawn<CustomContentSizeFitter>("Box");
    RunFrames(2);
    // The width is the preferred 300 plus 40. The height is the minimum 50 plus a tenth of the
    // screen height of 1920, which is 242.
    EXPECT_EQ(fitter->GetRectTransform().Size(), Vector2(340, 242));

    fitter->Object().SetActive(false);
    fitter->SetHorizontalPadding(100);
    // An unforced request on an inactive object changes nothing, even after a frame; the forced
    // one below applies 300 + 100 = 400 before another frame runs.
    fitter->SetDirty(false);
    RunFrames();
    EXPECT_EQ(fitter->GetRectTransform().Size().x, 340);
    fitter->SetDirty(true);
    EXPECT_EQ(fitter->GetRectTransform().Size().x, 400);
}

}  // namespace

}  // namespace throng
