/*
 * Plays the shipped playground scene with simulated touches: walking with the joystick, clicking
 * and dragging objects, and following the markers that point to gifts. The fixture boots the game,
 * loads the scene and taps the shade away, so a test starts in a running playground. Checks
 * compare screen points in pixels, on a screen whose centre is (540, 960).
 */
#include "framework/samples/playground/Playground.h"

#include "engine/canvas/UiSpace.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/ui/markers/TransformWorldObjectConnector.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/GameTypes.h"
#include "support/CanvasTouch.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

class PlaygroundSample : public FrameworkTest {
protected:
    // Boot runs in this constructor's body, where virtual calls already reach the RegisterTypes
    // below. An override in a class derived from this one would not be reached.
    PlaygroundSample() {
        UseShippedAssets();
        Boot();
        Scenes().Load("Samples/Playground");
        RunSeconds(0.5f);
        TapObject("Shade");
        RunSeconds(0.5f);
    }

    /// The shipped templates of the managers name the game's classes.
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        RegisterGameTypes(types);
    }

    // Aims 0.7 above the origin of the object, so that the touch lands on its body.
    static Vector2 ScreenPointOf(std::string_view name) {
        return Camera::Main()->WorldToScreenPoint(FindObject(name)->Position() + Axis::Up * 0.7f);
    }

    static std::vector<Ref<WorldMarker>> Markers() { return FindComponents<WorldMarker>(); }
};

TEST_F(PlaygroundSample, TheStickStopsAtTheRingAndWalkingBringsFarTreesIntoView) {
    const Ref<SceneObject> joystick = FindObject("Joystick");
    const Vector3 home = joystick->Position();
    const Ref<Renderer> tree = FindObject("FarTree")->GetComponent<Renderer>();
    EXPECT_FALSE(tree->IsEnabled());

    Press({200, 200});
    // The finger goes 700 pixels up, far beyond the ring, yet the stick stops 170 from its centre.
    // Holding it there for two seconds walks far enough for the tree's renderer to be switched on.
    Move({200, 900});
    RunSeconds(2);
    EXPECT_NE(joystick->Position(), home);
    EXPECT_EQ(FindObject("Stick")->LocalPosition(), Vector3(0, 170, 0));
    EXPECT_TRUE(tree->IsEnabled());

    Release({200, 900});
    EXPECT_LT(glm::distance(joystick->Position(), home), 0.01f);
}

TEST_F(PlaygroundSample, AClickCountsOnlyIfItEndsOnItsElementAndTakesTheMarkerAway) {
    ASSERT_EQ(Markers().size(), 2);
    EXPECT_FALSE(Markers()[0]->IsOffscreen());
    EXPECT_TRUE(Markers()[1]->IsOffscreen());

    // The press starts on the gift but ends elsewhere, so it is no click and both markers stay.
    Swipe(ScreenPointOf("NearGift"), {900, 1700});
    EXPECT_EQ(Markers().size(), 2);
    Tap(ScreenPointOf("NearGift"));
    EXPECT_EQ(Markers().size(), 1);

    // A target that dies without being removed leaves its marker idle, and gets no new one.
    Destroy(FindObject("FarGift"));
    RunFrames(3);
    // Showing the screen again gives it the chance to make markers. The near gift is already
    // collected and the far one destroyed, so none may appear.
    ScreensManager::Instance()->ShowScreen<PlaygroundScreen>();
    RunSeconds(1);
    EXPECT_THAT(Markers(), testing::IsEmpty());
}

TEST_F(PlaygroundSample, AMarkerStandsOverItsTargetWaitsAtTheBorderAndHidesUpClose) {
    const Ref<SceneObject> gift = FindObject("NearGift");
    const SceneObject& marker = Markers()[0]->Object();
    const SceneObject& camera = Camera::Main()->Object();
    // Places the gift at a point given in the camera's own space, waits for the marker to settle
    // and returns its place in pixels. A gift straight ahead therefore belongs at the centre of
    // the screen.
    const auto placeFor = [&](Vector3 fromCamera) {
        gift->SetPosition(camera.TransformPoint(fromCamera));
        RunSeconds(0.6f);
        return UiSpace::WorldToScreen(marker.Position());
    };

    EXPECT_LT(glm::distance(placeFor({0, 0, 10}), Vector2(540, 960)), 1);
    EXPECT_TRUE(marker.FindDescendant("Pin")->IsActive());

    placeFor({0, 0, 1});
    EXPECT_FALSE(marker.FindDescendant("Pin")->IsActive());

    // Far to the right, the marker is held 150 pixels inside the border, at 1080 - 150 = 930, and
    // shows its pointer instead of leaving the screen.
    EXPECT_LT(glm::distance(placeFor({50, 0, 10}), Vector2(930, 960)), 1);
    EXPECT_TRUE(marker.FindDescendant("Pointer")->IsActive());

    // Behind the camera, on its left.
    EXPECT_LT(glm::distance(placeFor({-1, 0, -10}), Vector2(150, 960)), 1);
    // The pointer's own right axis ends one unit to the left of the marker, so the arrow faces
    // left.
    EXPECT_NEAR(marker.FindDescendant("Pointer")->TransformPoint(Axis::Right).x, marker.Position().x - 1, 0.01f);
}

TEST_F(PlaygroundSample, ADraggedElementFollowsTheFinger) {
    // The drag ends at 250, left of the screen's centre at 540, so the crate must end at a
    // negative x.
    Swipe(ScreenPointOf("Crate"), {250, 1000}, 0.6f);
    EXPECT_LT(FindObject("Crate")->Position().x, 0);
}

}  // namespace

}  // namespace throng
