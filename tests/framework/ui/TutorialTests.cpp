/*
 * Exercises tutorial hints that darken the screen except for a hole. The fixture builds a mask
 * popup with layouts for two hint types and a home screen with two buttons behind it. Tests show,
 * complete or cancel hints through the CommonTutorialManager singleton and then read the popup's
 * objects by name. A hint is cancelled before the next one is shown, so that each starts from a
 * closed popup.
 */
#include "ScreensFixture.h"
#include "engine/canvas/RectTransform.h"
#include "framework/ui/tutorial/CommonTutorialManager.h"
#include "framework/ui/tutorial/CommonTutorialMaskPopup.h"

namespace throng {

namespace {

using enum CommonTutorialPopupType;

class Tutorial : public ScreensFixture {
protected:
    Tutorial() {
        // Shade is a child of Hole, sized 4000 and drawn with an inverted mask, so it covers what
        // lies outside the hole. Tutorial1 moves and switches on Words, Tutorial2 sets only a
        // size, and the other types have no layout here.
        AddScreen("CommonTutorialMaskPopup",
                  "CommonTutorialMaskPopup: {maskPoint: Hole, maskImage: Hole, backgroundAttacher: Shade, infos: ["
                  "{type: Tutorial1, position: [0, 300], size: 200, switchable: Words, additionalTransforms: [Words]}, "
                  "{type: Tutorial2, size: 50}]}",
                  fmt::format("{{name: Hole, components: {{RectTransform: {{}}, Image: {{raycastTarget: false}}, Mask: "
                              "{{}}}}, children: "
                              "[{{name: Shade, components: {{RectTransform: {{size: 4000}}, "
                              "InvertedMaskImage: {{maskTransform: /Hole}}, AttachedGameObject: {{target: /}}}}}}]}}, "
                              "{{name: Words, components: {{RectTransform: {{}}, {}}}}}",
                              Lamp));
        // Tutorial1 puts a hole of size 200 at height 300, which takes in Inside and leaves out
        // Outside, 600 units lower.
        ShowHome("", ButtonAt("Inside", 300) + ButtonAt("Outside", -300));
    }

    // An empty size means no override, so the hint keeps the size from its layout.
    static bool TryShow(CommonTutorialPopupType type, bool isForce = false, Vector2 size = {}) {
        const auto hint = std::make_shared<CommonTutorialShowInfo>();
        hint->TutorialType = type;
        hint->OverrideSize = size;
        return Hints().TryShowTutorial<CommonTutorialMaskPopup>(hint, isForce);
    }

    static CommonTutorialManager& Hints() { return CommonTutorialManager::Instance(); }
    static bool IsShowing() { return Screens().GetScreen<CommonTutorialMaskPopup>()->IsActive(); }
};

TEST_F(Tutorial, ACompletedHintStaysAwayAfterAKillUnlessItIsForced) {
    EXPECT_TRUE(TryShow(Tutorial1));
    Hints().CompleteTutorial<CommonTutorialMaskPopup>(Tutorial1, true);
    EXPECT_FALSE(IsShowing());

    // The completion has to be stored, since the manager's state in memory does not outlast the
    // restart.
    Restart();
    EXPECT_FALSE(TryShow(Tutorial1));
    EXPECT_FALSE(IsShowing());
    EXPECT_TRUE(Hints().GetTutorialAvailable(Tutorial2));
    // Forcing shows the hint although it is still recorded as completed.
    EXPECT_TRUE(TryShow(Tutorial1, true));
    EXPECT_TRUE(IsShowing());
}

TEST_F(Tutorial, EachHintTakesItsOwnLayoutAndOneWithNoneStaysClosed) {
    TryShow(Tutorial1, false, {250, 260});
    // The size passed with the hint wins over the 200 in the layout.
    EXPECT_EQ(Part<RectTransform>("Hole")->Size(), Vector2(250, 260));
    EXPECT_EQ(Part<RectTransform>("Words")->AnchoredPosition(), Vector2(0, 300));
    EXPECT_TRUE(IsOn("Words"));

    Hints().CancelTutorial<CommonTutorialMaskPopup>(Tutorial1);
    TryShow(Tutorial2);
    EXPECT_EQ(Part<RectTransform>("Hole")->Size(), Vector2(50));
    // Words was on for Tutorial1 and is missing from Tutorial2's layout, so it must be switched
    // off again and not just left alone.
    EXPECT_FALSE(IsOn("Words"));

    Hints().CancelTutorial<CommonTutorialMaskPopup>(Tutorial2);
    // No layout has this type, so the popup must stay closed instead of reusing the previous one.
    TryShow(Tutorial7);
    EXPECT_FALSE(IsShowing());
}

TEST_F(Tutorial, OnlyTouchesInsideTheHoleReachTheScreenBelow) {
    TryShow(Tutorial1);
    RunFrames(2);
    EXPECT_TRUE(CanTouch("Inside"));
    EXPECT_FALSE(CanTouch("Outside"));
}

}  // namespace

}  // namespace throng
