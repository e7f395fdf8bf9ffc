/*
 * Drives the debug panel through its on-screen entries and checks that each tried setting reaches
 * the game, and that the panel's button neither gets in the way nor appears without the debug
 * flag. OpenPanel sets that flag before booting and then opens the panel; Apply fills in an entry
 * and presses its button. Tests that need the game itself close the panel first.
 */
#include "engine/canvas/widgets/InputField.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/services/debug/MarketingManager.h"
#include "game/skins/SkinKinds.h"
#include "support/MainSceneTest.h"

namespace throng {

namespace {

class DebugMenu : public MainSceneTest {
protected:
    void OpenPanel() {
        TestDevice().SetDebug(true);
        BootToMenu();
        RunFrames(3);
        TapObject("DebugButton");
    }

    static void Apply(const std::string& entry, const std::string& text) {
        FindUiObject(entry + "/Value")->GetComponent<InputField>()->SetText(text);
        TapObject(entry + "/Apply");
    }
};

TEST_F(DebugMenu, APlayerNeverGetsIt) {
    BootToMenu();
    EXPECT_FALSE(Marketing::MarketingManager::HasInstance());
}

TEST_F(DebugMenu, OnlyFiniteNumbersAreApplied) {
    OpenPanel();
    const float before = MainMoneyHandler::Instance().Balance();
    // Each text is refused with exactly one error, including 1e60, which is too large for a float,
    // and a number with words after it. TakeErrors is called in every pass, so that each text is
    // judged by its own error.
    for (const char* text : {"NaN", "Infinity", "1e60", "", "12 coins"}) {
        Apply("Add money", text);
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Can't parse value"}) << text;
    }
    Apply("Add money", "250");
    // Comparing with the balance from before the loop also shows that no refused text changed it.
    EXPECT_EQ(MainMoneyHandler::Instance().Balance(), before + 250);
    Apply("Max fps", "30");
    EXPECT_EQ(TestDevice().Pacing().TargetFrameRate, 30);
}

TEST_F(DebugMenu, ItsSwitchesAndButtonsReachTheGame) {
    OpenPanel();
    TapObject("Ads disabling (FALSE = ENABLED)/Toggle");
    TapObject("Unlock hairs/Apply");
    EXPECT_TRUE(HatsSkinResourceHandler::Instance().NotPurchasedSkins().empty());
    EXPECT_FALSE(DefaultSkinResourceHandler::Instance().NotPurchasedSkins().empty());
    // The ads switch is checked only after a restart, so it must have been saved as well as
    // applied.
    QuitAndRestart();
    OpenMenu();
    RunFrames(3);
    EXPECT_TRUE(AdvertisementManager::Instance().IsAdsDisabled());
}

TEST_F(DebugMenu, TheButtonCanBeDraggedAndWorksUnseen) {
    OpenPanel();
    TapObject("DebugPanel/Close");
    const Vector2 place{300, 900};
    // The drag must move the button without counting as a press, hence the check that the panel is
    // still closed. Later taps go to the remembered place because a hidden button can't be looked
    // up on screen, yet must still open the panel.
    Swipe(*TouchPointOf("DebugButton"), place);
    EXPECT_FALSE(IsOnScreen("Add money"));
    Tap(place);
    TapObject("Menu button visibility/Toggle");
    TapObject("DebugPanel/Close");
    EXPECT_FALSE(IsOnScreen("DebugButton"));
    Tap(place);
    EXPECT_TRUE(IsOnScreen("Add money"));
}

TEST_F(DebugMenu, TheButtonLeavesTheResultsRibbonsInSight) {
    OpenPanel();
    TapObject("DebugPanel/Close");
    for (const bool isWin : {true, false}) {
        StartRun();
        LevelBase::Current()->FinishLevel(isWin);
        const std::string ribbon = isWin ? "ResultWinScreen/Ribbon" : "ResultLoseScreen/Ribbon";
        ASSERT_TRUE(RunUntil([&] { return IsOnScreen(ribbon); }));
        RunSeconds(1.5f);
        EXPECT_FALSE(
            ProbeUi(*FindUiObject("DebugButton")).ScreenRect.Overlaps(ProbeUi(*FindUiObject(ribbon)).ScreenRect))
            << ribbon;
        TapObject(isWin ? "Next" : "Retry");
        ASSERT_TRUE(RunUntil([] { return IsOnScreen("SwipeHint/Caption"); }));
    }
}

TEST_F(DebugMenu, AChosenLevelCanBePlayed) {
    // Each location has one level, so choosing Far means moving to another location and not just
    // to another index.
    AddFile("Configs/Locations.asset", R"(
        type: CommonLocationsSettings
        locationInfos:
          - levelInfos: [{name: Near, levelPrefabAsset: Levels/Tutorial1}]
          - levelInfos: [{name: Far, levelPrefabAsset: Levels/Tutorial2}])");
    OpenPanel();
    TapObject("Choose level/Value");
    TapObject("Far");
    TapObject("Choose level/Apply");
    TapObject("DebugPanel/Close");
    RunSeconds(1);
    EXPECT_EQ(CommonLevelsManager::Instance()->CurrentLevelInfo()->Name, "Far");

    // Lost, it is tried again, and not the level that the saved counters point at.
    StartRun();
    LevelBase::Current()->FinishLevel(/*isWin=*/false);
    ASSERT_TRUE(RunUntil([] { return IsOnScreen("Retry"); }));
    RunSeconds(1);
    TapObject("Retry");
    ASSERT_TRUE(RunUntil([] { return IsOnScreen("SwipeHint/Caption"); }));
    EXPECT_EQ(CommonLevelsManager::Instance()->CurrentLevelInfo()->Name, "Far");
}

TEST_F(DebugMenu, AnEntryWithNoRowTemplateIsLoggedAndSkipped) {
    // A field with FeatureType::None has no row to be built from. Adding it must cost one logged
    // error and leave the panel running.
    OpenPanel();
    Marketing::MarketingManager::Instance()->AddElement<Marketing::FieldElement<int, Marketing::FeatureType::None>>(
        "Odd", Action<int>());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

}  // namespace throng
