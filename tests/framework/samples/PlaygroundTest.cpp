#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/device/notifications/NotificationManager.h"
#include "framework/ui/markers/TransformWorldObjectConnector.h"
#include "framework/ui/tutorial/CommonTutorialManager.h"
#include "framework/ui/tutorial/CommonTutorialMaskPopup.h"
#include "game/GameTypes.h"
#include "support/CanvasTouch.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

class PlaygroundSample : public FrameworkTest {
protected:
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

    Swipe(ScreenPointOf("NearGift"), {900, 1700});
    EXPECT_EQ(Markers().size(), 2);
    Tap(ScreenPointOf("NearGift"));
    EXPECT_EQ(Markers().size(), 1);

    // A target that dies without being removed leaves its marker idle.
    Destroy(FindObject("FarGift"));
    RunFrames(3);
}

TEST_F(PlaygroundSample, ADraggedElementFollowsTheFinger) {
    Swipe(ScreenPointOf("Crate"), {250, 1000}, 0.6f);
    EXPECT_LT(FindObject("Crate")->Position().x, 0);
}

TEST_F(PlaygroundSample, AHintIsShownOnceAndNeverWithoutALayout) {
    const auto hint = std::make_shared<CommonTutorialShowInfo>();
    hint->TutorialType = CommonTutorialPopupType::Default;
    EXPECT_FALSE(CommonTutorialManager::Instance().TryShowTutorial<CommonTutorialMaskPopup>(hint));

    hint->TutorialType = CommonTutorialPopupType::Tutorial7;
    CommonTutorialManager::Instance().TryShowTutorial<CommonTutorialMaskPopup>(hint);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsOnScreen("Shade"));
}

using Notifications = FrameworkTest;

TEST_F(Notifications, ADesktopRefusesThemAndAnUnknownCategoryIsReported) {
    Boot();
    CreateObject("Notifications")->AddComponent<NotificationManager>();
    NotificationManager::I()->RegisterNotification("gift", NotificationTimeInfo(TestDevice().Clock));

    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("category: gift")));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("NOTIFICATIONS WORK ONLY ON IOS AND ANDROID"));
}

}  // namespace

}  // namespace throng
