/*
 * Asks for the rating popup at chosen play times and clock times and reads the analytics events it
 * leaves. An event is sent when the popup is closed or a rating is given, and carries the number
 * of stars, 0 if none was chosen. Restarts between the requests show that the answer and the time
 * of the last show are saved.
 */
#include "engine/canvas/widgets/Button.h"
#include "framework/device/session/SessionManager.h"
#include "framework/services/rate/RateManager.h"
#include "framework/services/rate/RatePopup.h"
#include "framework/ui/screens/ScreensManager.h"
#include "support/ServicesTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rating : public ServicesTest {
protected:
    void Start(int minutesBeforeFirstShow = 0) {
        AddFile("Configs/Rate.asset",
                fmt::format("{{type: RateManagerConfig, androidAppLink: 'https://example.org/store', "
                            "minutesIngameBeforeFirstShow: {}}}",
                            minutesBeforeFirstShow));
        Boot();
    }

    // Reports whether the stars are on screen, which is also true for a popup left open, so a test
    // closes it before asking again.
    bool TryShow() {
        RateManager::Instance().TryShowRatePopup();
        RunSeconds(0.5f);
        return IsOnScreen("Stars");
    }
};

TEST_F(Rating, ThePopupWaitsForPlayTimeAndThenForADay) {
    Start(1);
    EXPECT_FALSE(TryShow());
    RunSeconds(60);
    ASSERT_TRUE(TryShow());
    TapObject("Close");
    EXPECT_THAT(TakeEvents(), ElementsAre("rate_us idle_show 0"));

    QuitAndRestart();
    // 23 hours are too few and one more makes the full day. The second event is named as a repeat,
    // although the game was restarted in between.
    TestDevice().Clock += std::chrono::hours(23);
    EXPECT_FALSE(TryShow());
    TestDevice().Clock += std::chrono::hours(1);
    ASSERT_TRUE(TryShow());
    TapObject("Close");
    EXPECT_THAT(TakeEvents(), ElementsAre("rate_us idle_show_repeat 0"));
}

TEST_F(Rating, RateDoesNothingUntilAStarIsChosen) {
    Start();
    ASSERT_TRUE(TryShow());
    EXPECT_FALSE(IsOnScreen("Hint"));
    TapObject("NotRate");
    // Raises the click of the button directly, so that its handler runs whether or not a touch
    // could reach it with no star chosen.
    ScreensManager::Instance()
        ->GetScreen<RatePopup>()
        ->Object()
        .FindDescendant("Rate")
        ->GetComponent<Button>()
        ->OnClick.Raise();
    RunSeconds(0.5f);
    EXPECT_TRUE(IsOnScreen("Hint"));
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

class RatingWithStars : public Rating, public testing::WithParamInterface<int> {};

TEST_P(RatingWithStars, OnlyFiveOpenTheStoreAndAnyEndsTheAsking) {
    Start();
    ASSERT_TRUE(TryShow());
    TapObject(fmt::format("Star{}", GetParam()));
    // Counted before Rate is tapped, since that button would add a haptic of its own.
    EXPECT_EQ(TestDevice().GetHaptics().PlayCount(), 1) << "a star answers as any button does";
    TapObject("Rate");
    EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("rate_us idle_show {}", GetParam())));
    EXPECT_EQ(TestDevice().OpenedLinks.size(), GetParam() == 5 ? 1u : 0u);

    QuitAndRestart();
    // Far more than the day that brings an unrated popup back, so a refusal here comes from the
    // rating given.
    TestDevice().Clock += std::chrono::hours(100);
    EXPECT_FALSE(TryShow());
}

INSTANTIATE_TEST_SUITE_P(Stars, RatingWithStars, testing::Values(4, 5));

}  // namespace

}  // namespace throng
