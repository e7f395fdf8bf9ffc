/*
 * Drives both kinds of joystick with touches in screen coordinates and checks where the stick ends
 * up. ShowController puts the input reader and the chosen controller on Home, above a pad that
 * sends the press and release keys the reader listens for.
 */
#include "ScreensFixture.h"
#include "engine/canvas/UiSpace.h"

namespace throng {

namespace {

/// The shipped joystick, whose radius is 170, on a pad that fills the screen.
class Joystick : public ScreensFixture {
protected:
    void ShowController(std::string_view kind, std::string_view fields = "") {
        // The reader sits on the same object, hence the dot. Empty fields leave a trailing comma,
        // which YAML allows here.
        ShowHome(fmt::format("CommonInputReader: {{downEventKey: Down, upEventKey: Up, updateType: Default}}, "
                             "{}: {{inputUiElement: Joystick, inputReader: ., {}}}",
                             kind, fields),
                 "{name: Pad, components: {RectTransform: {anchor: Stretch}, Image: {}, "
                 "ButtonPointerListener: {downKey: Down, upKey: Up}}}, {template: UI/Joystick}");
        RunFrames(2);
    }

    static Vector2 Center() { return UiSpace::WorldToScreen(FindObject("Joystick")->Position()); }
    // Compares the position relative to the stick's parent, so the result does not depend on where
    // the joystick stands on screen.
    static void ExpectStickAt(Vector2 place) {
        const Vector2 stick(FindObject("Stick")->LocalPosition());
        EXPECT_LT(glm::distance(stick, place), 0.01f) << stick.x << ", " << stick.y;
    }
};

TEST_F(Joystick, AFixedOnePointsAtTheFingerUpToItsEdgeAndLetsGoWhenHidden) {
    ShowController("CommonInputUiControllerFixed");
    Press({100, 1500});
    // The direction is taken from the joystick's centre, not from the distant point where the
    // press began.
    Move(Center() + Vector2(10, 0));
    ExpectStickAt({10, 0});
    // 600 is far beyond the edge, so the stick stops at 170 in the same direction.
    Move(Center() + Vector2(0, 600));
    ExpectStickAt({0, 170});

    // The finger is still down here, so it is the hiding that brings the stick back to its centre.
    Screens().HideScreen<Home>();
    RunFrames(2);
    ExpectStickAt({0, 0});
}

TEST_F(Joystick, AFixedOneCanFollowTheDragsOffsetInstead) {
    ShowController("CommonInputUiControllerFixed", "directionType: InputOffset");
    Press({100, 1500});
    // The stick follows the drag itself: 1440 - 1500 = -60, wherever the joystick stands.
    Move({100, 1440});
    ExpectStickAt({0, -60});
}

TEST_F(Joystick, AFloatingOneShowsUnderTheFingerOnlyWhilePressed) {
    ShowController("CommonInputUiControllerFloating", "shouldHide: true");
    EXPECT_FALSE(IsOnScreen("Ring"));
    Press({300, 1200});
    Move({340, 1200});
    EXPECT_TRUE(IsOnScreen("Ring"));
    // The whole joystick has moved to the point of the press, so the stick shows just the 40
    // dragged since.
    EXPECT_LT(glm::distance(Center(), Vector2(300, 1200)), 0.01f);
    ExpectStickAt({40, 0});

    Release({340, 1200});
    EXPECT_FALSE(IsOnScreen("Ring"));
}

}  // namespace

}  // namespace throng
