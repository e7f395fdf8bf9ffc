/*
 * Uses up the free colour switches of a sample scene and moves the device clock to see when they
 * return.
 */
#include "game/level/LocalStatisticsManager.h"
#include "support/MainSceneTest.h"

namespace throng {

namespace {

using namespace std::chrono_literals;

class ColorSwitch : public MainSceneTest {
protected:
    void OpenSample() {
        ASSERT_TRUE(Scenes().Load("Samples/ColorSwitch"));
        RunSeconds(1);
    }

    // Pauses add up, as the clock is moved and not set. With the first switch used at T, the calls
    // below look at T - 48 h, T + 23 h and T + 24 h, so a clock turned back gives nothing.
    bool IsFreeAfter(TimeSpan pause) {
        TestDevice().Clock += pause;
        Restart();
        OpenSample();
        return IsOnScreen("SwitchColor/Free");
    }
};

TEST_F(ColorSwitch, FreeSwitchesComeBackADayAfterTheFirstWasUsed) {
    UseShippedAssets();
    Boot();
    OpenSample();
    TestDevice().Clock += 10h;
    while (IsOnScreen("SwitchColor/Free") && !HasFailure()) {
        const CharacterColorType before = LocalStatisticsManager::Instance().GetCharacterColorType();
        TapObject("SwitchColor");
        EXPECT_NE(LocalStatisticsManager::Instance().GetCharacterColorType(), before);
    }
    EXPECT_FALSE(IsFreeAfter(-48h));
    EXPECT_FALSE(IsFreeAfter(48h + 23h));
    EXPECT_TRUE(IsFreeAfter(1h));
}

}  // namespace

}  // namespace throng
