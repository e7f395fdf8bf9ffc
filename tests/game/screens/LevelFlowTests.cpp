/*
 * Follows the player from the menu through a run to the result screen and back, and checks what is
 * paid, what is saved and what the screens show. Finish starts and ends a run, ReachResult goes on
 * until the result screen has settled, and AwaitMenu waits for the way back. The balance, the
 * statistics and the save folder are shared by all steps of a test, so amounts are compared with a
 * balance read at a chosen moment. Asset overrides have to be added before the game boots.
 */
#include "engine/base/Files.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/data/Formats.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "framework/camera/CameraController.h"
#include "framework/economy/currencies/CurrenciesFile.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/level/CommonLocationProgressUiElement.h"
#include "game/level/LevelsManager.h"
#include "game/level/LocalStatisticsManager.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ResultLoseScreen.h"
#include "game/screens/ResultWinScreen.h"
#include "game/screens/TransitionPopup.h"
#include "game/settings/GameSettings.h"
#include "support/MainSceneTest.h"
#include "support/TestFolders.h"

namespace throng {

namespace {

class LevelFlow : public MainSceneTest {
protected:
    // The manager is asked again at every call, so the helper still works after a restart has
    // replaced it.
    static const GameSettings& Settings() { return *GameManager::Instance()->GetConfig<GameSettings>(); }
    static float Coins() { return MainMoneyHandler::Instance().Balance(); }
    static std::string TextOf(std::string_view name) { return FindUiObject(name)->GetComponent<Text>()->GetText(); }

    void Finish(bool isWin, float multiplier = 1) {
        StartRun();
        LevelBase::Current()->SetCoinsMultiplier(multiplier);
        LevelBase::Current()->FinishLevel(isWin);
    }

    // The extra 1.3 s lets the screen finish appearing before a test taps its buttons or reads its
    // texts. A failed wait ends only this helper, as ASSERT_TRUE returns from the function it
    // stands in.
    void ReachResult(bool isWin, float multiplier = 1) {
        Finish(isWin, multiplier);
        ASSERT_TRUE(RunUntil([] { return IsCurrent<ResultScreenBase>(); }));
        RunSeconds(1.3f);
    }

    void AwaitMenu() {
        ASSERT_TRUE(RunUntil([] { return IsCurrent<GameScreen>(); }));
    }

    /// The shipped win screen, with another number of wins between offers.
    void OfferVideoEvery(int wins) {
        const std::string shipped = ReadFile(ShippedAssetsFolder() / "Screens/ResultWinScreen.prefab").value();
        AddFile("Screens/ShippedWinScreen.prefab", shipped);
        AddFile("Screens/ResultWinScreen.prefab",
                fmt::format("extends: Screens/ShippedWinScreen\n"
                            "components: {{ResultWinScreen: {{rewardLevelShowFrequency: {}}}}}",
                            wins));
    }
};

TEST_F(LevelFlow, AWinPaysOnceHoweverFastTheButtonsArePressed) {
    OfferVideoEvery(1);
    BootToMenu();
    ReachResult(true, 2);
    // The payment comes only on leaving the screen, so the balance read here is still the old one.
    // With a multiplier of 2 the win is worth twice the reward's amount.
    const float expected = Coins() + 2 * Settings().WinReward->Amount();
    EXPECT_EQ(TextOf("ResultWinScreen/Total"), fmt::format("Total {}", expected));

    const Event<>& next = FindUiObject("Next")->GetComponent<Button>()->OnClick;
    const Event<>& video = FindUiObject("Multiply")->GetComponent<Button>()->OnClick;
    const auto screen = ScreensManager::Instance()->GetScreen<ResultWinScreen>();
    // The events are raised directly, so no touch handling can swallow the repeats. Of the four
    // attempts to collect, only the first may pay; neither the second press, the video nor the
    // tripled reward may add to it.
    next.Raise();
    next.Raise();
    video.Raise();
    screen->CollectReward(3);
    AwaitMenu();

    EXPECT_EQ(Coins(), expected);
    // The reward belongs to the shared settings, so a multiplier left on it would carry over into
    // the next payment.
    EXPECT_EQ(Settings().WinReward->RewardMultiplier(), 1);
    QuitAndRestart();
    OpenMenu();
    EXPECT_EQ(Coins(), expected);
    EXPECT_EQ(StatisticsManager::Instance().CompletedLevelsCount.Get(), 1);
}

TEST_F(LevelFlow, APaidResultIsNotPaidAgainWhicheverFileIsDamagedWithNoManifest) {
    namespace fs = std::filesystem;
    // Reads the balance from the file and not from memory, as the test must know when the payment
    // has reached the disk. A missing file, an unreadable one or one without the currency counts
    // as 0, so the wait simply goes on.
    const auto coinsOnDisk = [&] {
        try {
            const std::optional<std::string> file = ReadFile(SaveFolder() / CurrenciesFile::SaveFilePath);
            const DataNode balances = file ? ParseJson(*file) : DataNode::Map();
            const DataNode* coins = balances.Find("CURRENCY_MAIN");
            return coins ? coins->AsReal() : 0.0;
        } catch (const DataError&) {
            return 0.0;
        }
    };
    for (const std::string_view damaged : {SaveFiles::DefaultFile, CurrenciesFile::SaveFilePath}) {
        SCOPED_TRACE(damaged);
        BootToMenu();
        ReachResult(true);
        const float paid = Coins() + Settings().WinReward->Amount();
        FindUiObject("Next")->GetComponent<Button>()->OnClick.Raise();
        // The folder as the payment's pass leaves it: each file's backup is its version while the result was owed.
        ASSERT_TRUE(RunUntil([&] { return coinsOnDisk() == paid; }));
        // The copy is taken before the menu is awaited, since later saves would replace the
        // backups. The folder is then put back in that state, without its manifest and with one of
        // the two files cut down to a single brace.
        const TemporaryFolder paidFolder;
        fs::copy(SaveFolder(), paidFolder.Path(), fs::copy_options::recursive);
        AwaitMenu();

        for (const auto& entry : fs::directory_iterator(SaveFolder()))
            fs::remove_all(entry);
        fs::copy(paidFolder.Path(), SaveFolder(), fs::copy_options::recursive);
        fs::remove(SaveFolder() / SaveFiles::Manifest);
        WriteFile(SaveFolder() / damaged, "{");
        Restart();
        OpenMenu();
        // Losing one file may cost the win's payment, but must not pay it twice: the balance lies
        // between the one before the win and the one after it.
        EXPECT_LE(Coins(), paid);
        EXPECT_GE(Coins(), paid - Settings().WinReward->Amount());
        // The second pass starts from an empty save folder, so the first pass's coins don't count
        // in it.
        for (const auto& entry : fs::directory_iterator(SaveFolder()))
            fs::remove_all(entry);
        Restart();
    }
}

TEST_F(LevelFlow, ARowOfTapsOnNextLeavesTheMenuUntilTheMenuHasStoodForAGap) {
    for (const float pause : {0.1f, 0.25f}) {
        SCOPED_TRACE(fmt::format("taps {} s apart", pause));
        BootToMenu();
        ReachResult(true);
        // The place is looked up once, while the button is there. The later taps fall on the same
        // spot of whatever screen has replaced it, as those of an impatient player do.
        const Vector2 next = *TouchPointOf("Next");
        std::optional<double> readySince;
        double startedAt = 0;
        for (int tap = 0; tap < 20; ++tap) {
            // Taken before the tap, because the tap itself may let frames pass. When the loop
            // ends, it holds the start of the tap that began the game.
            startedAt = Time::RealNow();
            Tap(next);
            if (GameStateManager::Instance()->GetGameState() == GameState::Game)
                break;
            for (int frame = 0; frame < RoundToInt(pause / FrameSeconds); ++frame) {
                RunFrames(1);
                if (!readySince && GameScreen::IsMenuReady())
                    readySince = Time::RealNow();
            }
        }
        ASSERT_EQ(GameStateManager::Instance()->GetGameState(), GameState::Game) << "the row was refused for good";
        ASSERT_TRUE(readySince);
        // Not by a tap of the row that came as the menu appeared, but by the first one after it had stood for 0.3 s.
        EXPECT_GE(startedAt - *readySince, 0.3 - FrameSeconds);
        // With taps 0.1 s apart, the run has to start between 0.3 and 0.4 s after the menu became
        // ready, give or take a frame. A later start would mean that refused taps had prolonged
        // the gap.
        EXPECT_LT(startedAt - *readySince, 0.3 + pause + FrameSeconds);
        Restart();
    }
}

TEST_F(LevelFlow, OnlyAVideoWatchedToItsEndMultipliesTheWinAndLeadsOn) {
    OfferVideoEvery(1);
    BootToMenu();
    ReachResult(true, 2);
    const float before = Coins();
    TapObject("Multiply");
    RunSeconds(1);
    // Closing the video early pays nothing and keeps the result screen open, so the offer can be
    // taken again. The second time it runs to its end, and the menu follows without a tap on Next.
    TapObject("RewardedAd/CloseAd");
    RunSeconds(1);
    EXPECT_EQ(Coins(), before);

    TapObject("Multiply");
    AwaitMenu();
    EXPECT_EQ(Coins() - before, 2 * Settings().WinReward->Amount() * Settings().AdRewardMultiplier());
}

TEST_F(LevelFlow, TheVideoIsOfferedOnEveryThirdWinAcrossRestarts) {
    BootToMenu();
    // With the saved counter at 1, the win below is the second and offers nothing. The one after
    // the restart is the third, which shows the offer only if the counter was saved.
    LocalStatisticsManager::Instance().SetRewardButtonLevelNumber(1);
    ReachResult(true);
    EXPECT_FALSE(IsOnScreen("Multiply"));
    QuitAndRestart();
    OpenMenu();
    ReachResult(true);
    EXPECT_TRUE(IsOnScreen("Multiply"));
}

// Zero switches the offer off and does not mean every win; the plain way on must remain.
TEST_F(LevelFlow, AFrequencyOfZeroOffersNoVideo) {
    OfferVideoEvery(0);
    BootToMenu();
    ReachResult(true);
    EXPECT_FALSE(IsOnScreen("Multiply"));
    EXPECT_TRUE(IsOnScreen("Next"));
}

TEST_F(LevelFlow, ALossPaysItsShareAndGivesTheSameLevelAgain) {
    BootToMenu();
    ReachResult(false, 0.5f);
    // The balance is read with the result already on screen, so the difference below shows that
    // the share is paid on leaving through Retry. Time must also be back at normal speed by then.
    const float before = Coins();
    const float share = Settings().LoseReward->AmountToAdd();
    EXPECT_EQ(TextOf("Consolation/Label"), fmt::format("+{}", share));
    EXPECT_EQ(Time::Scale(), 1);
    TapObject("Retry");
    AwaitMenu();
    EXPECT_EQ(Coins() - before, share);
    EXPECT_EQ(LevelBase::Current()->LevelNumber(), 1);
}

TEST_F(LevelFlow, ALevelReplacedDuringItsFinishRestoresTimeAndShowsNoResult) {
    BootToMenu();
    // Wins and losses are each interrupted early and later in the finish. The 2 s after the
    // replacement give a result screen that was still pending the time to appear, which it must
    // not do.
    for (const auto& [isWin, seconds] : {std::pair{false, 0.2f}, {false, 0.7f}, {true, 0.2f}, {true, 0.7f}}) {
        Finish(isWin);
        RunSeconds(seconds);
        LevelsManager::Instance()->CreateLevel();
        RunSeconds(2);
        EXPECT_TRUE(IsCurrent<GameScreen>()) << isWin << ' ' << seconds;
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(LevelFlow, TheCameraTakesTheColourOfTheLocationThatWasBuilt) {
    BootToMenu();
    CommonLocationInfo elsewhere = LevelsManager::Instance()->CurrentLocationsSettings()->CurrentLocation();
    elsewhere.CameraColor = {0.1f, 0.2f, 0.3f, 1};
    CommonCreateLevelInfo request;
    // The location is passed with the request and differs from the configured one only in its
    // colour. A camera that asked the settings would therefore show the wrong colour.
    request.LocationInfo = elsewhere;
    LevelsManager::Instance()->CreateLevel(request);
    EXPECT_EQ(LevelBase::Current()->GetCameraController()->CurrentCamera()->BackgroundColor(), elsewhere.CameraColor);
}

TEST_F(LevelFlow, PraiseShowsOneWordAtATimeAndThenComesAgain) {
    BootToMenu();
    StartRun();
    for (int round = 0; round < 2; ++round) {
        LevelsManager::Instance()->InvokeGameInfo(GameInfoType::Recruit);
        RunSeconds(0.5f);
        EXPECT_TRUE(IsOnScreen("InfoText/Word"));
        // This request comes while the first word is still showing. By 1.3 s the screen is empty,
        // so it was not kept for later, and the second round shows that praise isn't blocked for
        // good.
        LevelsManager::Instance()->InvokeGameInfo(GameInfoType::Recruit);
        RunSeconds(0.8f);
        EXPECT_FALSE(IsOnScreen("InfoText/Word"));
        RunSeconds(0.8f);
    }
}

TEST_F(LevelFlow, TheNumberPlateWidensOnceForALongNumber) {
    BootToMenu();
    const auto plate = FindUiObject("LevelProgress/Plate")->GetComponent<RectTransform>();
    const float designed = plate->Size().x;
    // Growth is measured from the designed width. The repeated 122 must give 30 again and not 60,
    // and the return to 6 must bring the plate back to its designed size.
    for (const auto& [wins, growth] : {std::pair{122, 30}, {122, 30}, {12344, 60}, {6, 0}}) {
        StatisticsManager::Instance().CompletedLevelsCount.Set(wins);
        StartRun();
        LevelsManager::Instance()->CreateLevel();
        RunSeconds(0.5f);
        EXPECT_EQ(plate->Size().x, designed + static_cast<float>(growth)) << wins;
    }
}

TEST_F(LevelFlow, TheMenuMarksThePlayersPlaceAndShrinksALongLocation) {
    const std::string level = "{name: Any, levelPrefabAsset: Levels/Tutorial1}";
    AddFile("Configs/Locations.asset",
            fmt::format("type: CommonLocationsSettings\nlocationInfos: [{{levelInfos: [{}]}}, {{levelInfos: [{}]}}]",
                        fmt::join(std::vector(10, level), ", "), level));
    BootToMenu();
    const auto marksAt = [this](int levelIndex) {
        StatisticsManager::Instance().CurrentLocationLevelIndex.Set(levelIndex);
        StartRun();
        LevelsManager::Instance()->CreateLevel();
        RunSeconds(0.5f);
        return FindUiObject("Marks")->GetComponentsInChildren<CommonLocationProgressUiElement>();
    };

    const auto marks = marksAt(2);
    ASSERT_EQ(marks.size(), 10u);
    for (int index = 0; index < 10; ++index) {
        EXPECT_EQ(marks[index]->Object().FindDescendant("Pointer")->IsActive(), index == 2);
        EXPECT_FLOAT_EQ(marks[index]->Object().LocalScale().x, 0.92f);
    }
    // The first location holds levels 0 to 9, so index 10 lies past its end and leads to the
    // second, whose single mark needs no shrinking.
    const auto nextMarks = marksAt(10);
    ASSERT_EQ(nextMarks.size(), 1u);
    EXPECT_EQ(nextMarks[0]->Object().LocalScale().x, 1);
}

TEST_F(LevelFlow, TheWinScreenShowsTheMultiplierOfNormalLevelsOnly) {
    AddFile("Configs/Locations.asset", "type: CommonLocationsSettings\nlocationInfos: [{levelInfos: ["
                                       "{name: Plain, levelPrefabAsset: Levels/Tutorial1}, "
                                       "{name: Chest, type: Bonus, levelPrefabAsset: Levels/Tutorial2}, "
                                       "{name: Boss, type: Boss, levelPrefabAsset: Levels/Tutorial3}]}]");
    BootToMenu();
    const struct {
        int LevelIndex;
        float Multiplier;
        const char* Shown;  ///< Empty when the multiplier is hidden.
    } cases[] = {{0, 1, "Coins x1.0"}, {0, 2.5f, "Coins x2.5"}, {1, 1, ""}, {2, 3.9f, ""}};
    for (const auto& each : cases) {
        StatisticsManager::Instance().CurrentLocationLevelIndex.Set(each.LevelIndex);
        LevelsManager::Instance()->CreateLevel();
        ReachResult(true, each.Multiplier);
        const std::string shown = IsOnScreen("Multiplier") ? TextOf("Multiplier/Label") : "";
        EXPECT_EQ(shown, each.Shown) << each.LevelIndex << " x" << each.Multiplier;
        // The loop variable is a reference, so its address tells the last element; with a copy
        // this would never match. The last result screen is left open, as no case follows it.
        if (&each == &std::end(cases)[-1])
            break;
        TapObject("Next");
        AwaitMenu();
    }
}

TEST_F(LevelFlow, TheTransitionCallsBackOnceCoveredAndLeaves) {
    BootToMenu();
    int calls = 0;
    const auto info = std::make_shared<TransitionPopupShowInfo>();
    info->ShowCallback = Unowned([&] { ++calls; });
    const auto popup = ScreensManager::Instance()->ShowPopup<TransitionPopup>(info);
    // One second covers the whole transition: by then it has called back exactly once and put
    // itself away.
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popup->IsActive());
}

}  // namespace

}  // namespace throng
