/*
 * Plays whole wins on the shipped screens and checks what the player is left with: coins, progress
 * of a skin, keys and chests. The fixture writes its configuration before the game boots, and a
 * test that needs other values writes the same path again before it calls BootTrack. Win then
 * brings up the result screen, and the other helpers tap on from there to the menu, a video, a
 * reveal or the chest room. Balances live in services reached through Instance(), so sums are
 * compared with a balance taken beforehand. Restarts in the middle show what was saved.
 */
#include "engine/base/Files.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/chests/ChestRoomManager.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/startup/GameManager.h"
#include "game/level/LevelsManager.h"
#include "game/level/LocalStatisticsManager.h"
#include "game/screens/ChestRoomScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ResultWinScreen.h"
#include "game/settings/GameSettings.h"
#include "game/skins/SkinKinds.h"
#include "support/GameTest.h"
#include "support/TestFolders.h"

#include <set>

namespace throng {

namespace {

/// The shipped screens, with Ninja as the only progress skin and two wins to a full bar.
class WinRewards : public GameTest {
protected:
    WinRewards() {
        AddFile("Configs/SkinProgress.asset", "{type: ProgressSkinSettings, progressForAdd: 50}");
        AddSkins("default", "Sets/Classic", "Sets/Ninja", "availableProgressSkins: [Skins/Sets/Ninja]");
        AddSkins("hat", "Hats/None", "Hats/Crown");
        AddSkins("glove", "Gloves/Boxing", "Gloves/Spiked");
        // Coins25 is the only base reward, so a chest without the hat pays a known 25 coins.
        // Attempts count from 0 and are three chests each, so index 1 keeps the hat out of the
        // first three.
        AddRoom("firstPriorityBestRewards: [Skins/Hats/Crown]\nbestRewardAttemptIndexMin: 1\nunlockAttempts: 1");
    }

    void AddSkins(std::string_view kind, std::string_view first, std::string_view second, std::string_view more = "") {
        AddFile(fmt::format("Configs/Skins/{}Skins.asset", kind),
                fmt::format("type: SkinsResourcesConfig\ndefaultSkins: [Skins/{0}]\n"
                            "availableSkins: [Skins/{0}, Skins/{1}]\n{2}",
                            first, second, more));
    }

    // Writes the whole config, so a test that calls it again loses the keys of the constructor
    // unless it repeats them.
    void AddRoom(std::string_view more) {
        AddFile("Configs/ChestRoom.asset",
                fmt::format("type: ChestRoomSettings\nbaseRewards: [Rewards/Chests/Coins25]\n{}", more));
    }

    /// Lays those keys over a shipped template.
    void Amend(const std::string& name, std::string_view keys) {
        // The shipped text goes to a second name first, because the file written next takes the
        // original name and extends the copy. Without the copy it would extend itself.
        AddFile("Shipped/" + name + ".prefab", ReadFile(ShippedAssetsFolder() / (name + ".prefab")).value());
        AddFile(name + ".prefab", fmt::format("extends: Shipped/{}\n{}", name, keys));
    }

    static Ref<ISkinReward> Skin(const std::string& name) {
        return Assets().Load<RewardSO>("Skins/" + name).As<ISkinReward>();
    }
    static int NinjaProgress() { return Skin("Sets/Ninja")->GetSkinProgressInfo(SkinGetType::PercentProgress).Value; }
    static float Coins() { return MainMoneyHandler::Instance().Balance(); }
    static float WinPay() { return GameManager::Instance()->GetConfig<GameSettings>()->WinReward->Amount(); }
    static std::string TextOf(std::string_view name) { return FindUiObject(name)->GetComponent<Text>()->GetText(); }

    // Returns as soon as the result screen is current, which may be before its buttons are there,
    // so tests wait for a button by name before they tap it. A failed ASSERT ends this helper, not
    // the test.
    void Win() {
        StartRun();
        Level().FinishLevel(true);
        ASSERT_TRUE(RunUntil([] { return IsCurrent<ResultWinScreen>(); }));
    }

    void Await(std::string_view name) {
        ASSERT_TRUE(RunUntil([name] { return IsOnScreen(name); })) << name;
        // Another 0.6 seconds pass after the object appears, so a tap through TapWhenShown comes
        // at least that late. Count it in where a test measures time.
        RunSeconds(0.6f);
    }

    void TapWhenShown(std::string_view name) {
        Await(name);
        TapObject(name);
    }

    void AwaitMenu() { Await("SwipeHint/Caption"); }

    void WinAndMoveOn() {
        Win();
        TapWhenShown("Next");
        AwaitMenu();
    }

    // Nothing taps the ad away: it has to come up and then go by itself, which is what counts as
    // watched. The six frames let the game act on the result before the caller looks.
    void WatchVideo(std::string_view button) {
        TapWhenShown(button);
        ASSERT_TRUE(RunUntil([] { return IsOnScreen("RewardedAd"); }));
        ASSERT_TRUE(RunUntil([] { return !IsOnScreen("RewardedAd"); }));
        RunFrames(6);
    }

    void AbandonVideo(std::string_view button) {
        TapWhenShown(button);
        TapWhenShown("RewardedAd/CloseAd");
        RunSeconds(0.5f);
    }

    // Both ends are included, and a last below first taps nothing, as in OpenChests(1, 0). Taps go
    // out whether or not a chest can open, which tests use to show that a further tap has no
    // effect.
    void OpenChests(int first, int last) {
        for (int number = first; number <= last; ++number)
            TapObject(fmt::format("Chest{}", number));
    }

    static bool IsOpened(int chest) {
        return !FindUiObject(fmt::format("Chest{}", chest))->GetComponentInChildren<Button>()->IsInteractable();
    }

    /// The first thing of another screen that is drawn over the object where the two meet, or "" if nothing is. What
    /// takes a touch cannot tell: a counter takes none, so a touch passes through it whatever lies on top.
    static std::string DrawnOver(std::string_view name) {
        const Ref<SceneObject> object = FindUiObject(name);
        // A missing object must not look like an uncovered one, so it gives a text that fails the
        // comparison with "".
        if (!object)
            return "everything, as it is not there";
        const Rect area = object->GetComponent<RectTransform>()->ScreenRect();
        const Ref<ScreenBase> screen = object->GetComponentInParent<ScreenBase>();
        const CanvasContents& drawn = EngineState<CanvasSystem>().Collect(CanvasContents::Faded::Skip);
        bool isBelow = false;
        for (const CanvasItem& item : drawn.Items()) {
            const SceneObject& above = item.Object();
            // The items come in the order they are drawn. From the first one that belongs to the
            // object on, isBelow stays true, so whatever follows is drawn over it.
            isBelow = isBelow || above.IsWithin(*object);
            const Ref<RectTransform> rect = above.GetComponentInParent<RectTransform>();
            // Left out are items drawn earlier, hidden ones, those too faint to see, and those of
            // the object's own screen, which may lie over each other.
            if (!isBelow || !rect || !item.IsShown || item.DrawnColor().a < FaintestVisibleAlpha ||
                above.GetComponentInParent<ScreenBase>() == screen)
                continue;
            if (Intersection(rect->ScreenRect(), drawn.ClipRectOf(item)).Overlaps(area))
                return above.Path();
        }
        return "";
    }

    // The keys are set before the win, as the room follows from Next only with enough of them.
    // Setting replaces the balance, so keys from an earlier round do not add up. The win must not
    // fill the bar, or there is no Next to tap.
    void EnterRoom(float keys) {
        KeysCurrencyHandler::Instance().SetResource(keys);
        Win();
        TapWhenShown("Next");
        Await("Chest1");
    }
};

TEST_F(WinRewards, AFullBarGivesItsSkinForAVideoAndWinningGoesOnAfterTheLast) {
    BootTrack();
    const float before = Coins();
    WinAndMoveOn();
    EXPECT_EQ(NinjaProgress(), 50);

    Win();
    // Waiting for either button ends the wait at once when the wrong one comes up, and the next
    // line then says so.
    ASSERT_TRUE(RunUntil([] { return IsOnScreen("Next") || IsOnScreen("GetSkin"); }));
    ASSERT_TRUE(IsOnScreen("GetSkin"));
    AbandonVideo("GetSkin");
    EXPECT_EQ(Skin("Sets/Ninja")->CurrentSkinState(), SkinState::Locked);
    WatchVideo("GetSkin");
    AwaitMenu();
    EXPECT_EQ(Skin("Sets/Ninja")->UnlockType(), "percent_progress");
    EXPECT_EQ(Coins(), before + 2 * WinPay());

    Win();
    Await("Next");
    EXPECT_FALSE(IsOnScreen("SkinProgress/Bar"));
    TapObject("Next");
    AwaitMenu();
    QuitAndRestart();
    OpenMenu();
    EXPECT_EQ(Skin("Sets/Ninja")->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(Coins(), before + 3 * WinPay());
}

TEST_F(WinRewards, AWinPaysOnceHoweverTheGameEndsAroundItsPayment) {
    // At 1 percent a win, the eight wins below reach 8 percent, so the bar never fills and Next is
    // there each time.
    AddFile("Configs/SkinProgress.asset", "{type: ProgressSkinSettings, progressForAdd: 1}");
    BootTrack();
    enum class Moment { InTheFinish, OnTheScreen, InTheFrameOfNext, AfterNext };
    for (const bool isKill : {true, false}) {
        for (const Moment moment :
             {Moment::InTheFinish, Moment::OnTheScreen, Moment::InTheFrameOfNext, Moment::AfterNext}) {
            SCOPED_TRACE(fmt::format("moment {}, {}", static_cast<int>(moment), isKill ? "killed" : "closed"));
            const float before = Coins();
            if (moment == Moment::InTheFinish) {
                StartRun();
                Level().FinishLevel(true);
                RunFrames(2);
            } else {
                Win();
                Await("Next");
            }
            // Relies on the order of the enumerators: InTheFrameOfNext and AfterNext both tap, and
            // only AfterNext runs two more frames before the game ends.
            if (moment >= Moment::InTheFrameOfNext)
                TapObject("Next");
            if (moment == Moment::AfterNext)
                RunFrames(2);
            isKill ? Restart() : QuitAndRestart();
            OpenMenu();
            // The sum is the same in all eight cases: a payment cut short is made up at the next
            // start, and one already made is not repeated.
            EXPECT_EQ(Coins(), before + WinPay());
            // A second start has nothing left to pay.
            Restart();
            OpenMenu();
            EXPECT_EQ(Coins(), before + WinPay());
        }
    }
}

TEST_F(WinRewards, ASkippedRevealLosesTheProgressAndPostponesTheOfferOfAVideo) {
    BootTrack();
    LocalStatisticsManager::Instance().SetRewardButtonLevelNumber(1);
    WinAndMoveOn();
    Win();
    TapWhenShown("LoseSkin");
    AwaitMenu();
    EXPECT_EQ(Skin("Sets/Ninja")->CurrentSkinState(), SkinState::Locked);
    EXPECT_EQ(NinjaProgress(), 0);
    Win();
    Await("Multiply");
}

TEST_F(WinRewards, AVideoThatFillsTheBarRevealsTheSkinAndTheWinPaysOnce) {
    BootTrack();
    const float before = Coins();
    KeysCurrencyHandler::Instance().SetResource(3);
    Win();
    AbandonVideo("Boost");
    // The win gave 50 and the abandoned video nothing. The watched one fills the rest, which leads
    // to the reveal.
    EXPECT_EQ(TextOf("SkinProgress/Bar/Label"), "50%");
    WatchVideo("Boost");
    // Between the full bar and the reveal touches are blocked. The last checks make sure that both
    // the block and the popup are gone once the room is up.
    EXPECT_TRUE(ScreensManager::Instance()->IsUiBlocked());
    WatchVideo("GetSkin");
    Await("Chest1");
    EXPECT_FALSE(IsOnScreen("ProgressSkinScreen/Backdrop"));
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    EXPECT_EQ(Coins(), before + WinPay());
}

TEST_F(WinRewards, TheDeclineOfAnOutfitIsSmallFarFromTheOfferAndLate) {
    AddFile("Configs/SkinProgress.asset", "{type: ProgressSkinSettings, progressForAdd: 100}");
    BootTrack();
    Win();
    ASSERT_TRUE(RunUntil([] { return IsOnScreen("GetSkin"); }));
    RunSeconds(1.5f);
    EXPECT_FALSE(IsOnScreen("LoseSkin")) << "a tap meant for the offer could find the decline";
    Await("LoseSkin");
    const Rect offer = ProbeUi(*FindUiObject("GetSkin")).ScreenRect;
    const Rect decline = ProbeUi(*FindUiObject("LoseSkin")).ScreenRect;
    // One of the two differences is the distance, whichever object is lower; the other is
    // negative. With the offer at 600 to 800 and the decline at 300 to 400 they are 200 and -500,
    // so the gap is 200.
    const float gap = std::max(offer.Min.y - decline.Max.y, decline.Min.y - offer.Max.y);
    // A slip of the thumb off the offer's lower edge.
    EXPECT_GE(gap, 0.06f * static_cast<float>(CurrentDevice().Screen().Size.y));
    EXPECT_LT(decline.Width() * decline.Height(), 0.4f * offer.Width() * offer.Height());
}

TEST_F(WinRewards, ALevelReplacedAroundTheRevealLeavesNoPopupBehind) {
    AddFile("Configs/SkinProgress.asset", "{type: ProgressSkinSettings, progressForAdd: 100}");
    BootTrack();
    for (const float seconds : {1.7f, 3.0f}) {
        Win();
        RunSeconds(seconds);
        LevelsManager::Instance()->CreateLevel();
        // Gives a popup that was still on its way the time to show itself, so the check does not
        // pass just by coming early.
        RunSeconds(2);
        EXPECT_FALSE(IsOnScreen("GetSkin")) << seconds;
    }
}

TEST_F(WinRewards, ABarWithNoSettingsAndNoRevealAddsTheDefaultAndLosesItsFullSkin) {
    Amend("Screens/Results/SkinProgress",
          "components: {ProgressSkinUiController: {infoSkinScreenSettings: [], progressSkinScreen: null}}");
    BootTrack();
    // Starts from 60. With no settings a win adds a default of 20 and not the 50 of the config: 60
    // + 20 = 80, then 80 + 20 = 100. With no reveal screen the full bar falls back to 0 and the
    // skin stays locked.
    Skin("Sets/Ninja")->Collect(SkinValue(60, SkinGetType::PercentProgress, ""), false);
    WinAndMoveOn();
    EXPECT_EQ(NinjaProgress(), 80);
    WinAndMoveOn();
    EXPECT_EQ(NinjaProgress(), 0);
    EXPECT_EQ(Skin("Sets/Ninja")->CurrentSkinState(), SkinState::Locked);
}

TEST_F(WinRewards, ASkinThatAsksForNothingFillsTheBar) {
    // Written again without its progress skins, so Ninja drops out and Free is the only one left
    // for the bar.
    AddSkins("default", "Sets/Classic", "Sets/Ninja");
    AddSkins("hat", "Hats/None", "Hats/Free", "availableProgressSkins: [Skins/Hats/Free]");
    AddFile("Skins/Hats/Free.asset", "{extends: Skins/Hats/Cap, skinGetInfos: [{type: PercentProgress, value: 0}]}");
    BootTrack();
    Win();
    // A requirement of 0 gives no ratio to divide by, so it has to count as a full bar.
    EXPECT_EQ(TextOf("SkinProgress/Bar/Label"), "100%");
    WatchVideo("GetSkin");
    EXPECT_EQ(Skin("Hats/Free")->CurrentSkinState(), SkinState::Used);
}

TEST_F(WinRewards, TheTweenedBarCanRevealItsSkinInThePopup) {
    Amend("Samples/Pages/SkinBarSampleScreen", R"(
components: {SkinBarSampleScreen: {skins: [Skins/Hats/Crown]}}
set:
  SkinBar:
    remove: [ProgressSkinUiImplementationWithButtons]
    components:
      ProgressSkinUiImplementationWithScreen: {progressSkinScreen: {template: Screens/ProgressSkinScreen}})");
    Amend("Screens/ProgressSkinScreen", "components: {ProgressSkinScreen: {shouldHideAfterComplete: true}}");
    UseShippedAssets();
    Boot();
    ASSERT_TRUE(Scenes().Load("Samples/SkinBar"));
    WatchVideo("GetSkin");
    Await("AllEarned");
    EXPECT_FALSE(IsOnScreen("ProgressSkinScreen/Backdrop"));
    EXPECT_EQ(Skin("Hats/Crown")->CurrentSkinState(), SkinState::Used);
}

TEST_F(WinRewards, ThreeKeysAndAVideoOpenSixChestsAndWinTheBestPrize) {
    BootTrack();
    const float before = Coins();
    EnterRoom(4);
    // The fourth key is spent too, though it opens no chest; shouldSpendAllCurrency: false is what
    // turns this off.
    EXPECT_EQ(KeysCurrencyHandler::Instance().Balance(), 0);
    EXPECT_EQ(TextOf("Best/Name"), Skin("Hats/Crown")->GetText());

    OpenChests(1, 1);
    // Chest 1 is open already, 2 and 3 use up the openings, and 4 and 5 stay shut. The tap on 4
    // after the abandoned video does nothing either, so three chests have paid: 3 * 25 = 75.
    OpenChests(1, 5);
    AbandonVideo("MoreKeys");
    OpenChests(4, 4);
    RunSeconds(3);
    EXPECT_EQ(Coins(), before + WinPay() + 3 * 25);

    WatchVideo("MoreKeys");
    // The video gave three more openings. One of these chests holds the hat and two pay, which
    // makes 5 * 25 = 125 coins in all.
    OpenChests(4, 6);
    // Left while the last coins are still in the air.
    TapWhenShown("Continue");
    AwaitMenu();
    RunSeconds(2);
    EXPECT_EQ(Skin("Hats/Crown")->UnlockType(), "chest_room");
    QuitAndRestart();
    OpenMenu();
    EXPECT_EQ(Coins(), before + WinPay() + 5 * 25);
    EXPECT_EQ(Skin("Hats/Crown")->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(Level().LevelNumber(), 2);
}

TEST_F(WinRewards, AGameClosedInTheChestRoomOpensItAgainAtTheNextStartWithWhatWasLeft) {
    // Six rounds of two wins make 12 percent, so no reveal comes between Next and the room.
    AddFile("Configs/SkinProgress.asset", "{type: ProgressSkinSettings, progressForAdd: 1}");
    BootTrack();
    const auto openings = [] { return ChestRoomManager::Instance().CurrentChestData().CanOpenSlotsCount; };
    const auto startAgain = [this](bool isKill) {
        isKill ? Restart() : QuitAndRestart();
        ASSERT_TRUE(Scenes().Load("Scenes/Main"));
        Await("Chest1");
    };
    for (const bool isKill : {true, false}) {
        for (const int opened : {0, 1, 2}) {
            SCOPED_TRACE(fmt::format("{} opened, {}", opened, isKill ? "killed" : "closed"));
            const float before = Coins();
            EnterRoom(3);
            OpenChests(1, opened);
            RunSeconds(2);
            // The last opening's prize is still on its way at the close: it is owed, and lands in the room that comes
            // back, in the chest that held it.
            int paid = opened + 1;
            OpenChests(paid, paid);
            RunFrames(2);
            startAgain(isKill);
            // With opened = 1 the second chest is tapped just before the close, so paid is 2: one
            // opening is left, and the chests have paid 2 * 25 = 50 once the owed prize has
            // landed.
            EXPECT_EQ(openings(), 3 - paid);
            EXPECT_EQ(KeysCurrencyHandler::Instance().Balance(), 0);
            RunSeconds(3);
            EXPECT_EQ(Coins(), before + WinPay() + 25 * paid);
            for (int number = 1; number <= 3; ++number)
                EXPECT_EQ(IsOpened(number), number <= paid) << "chest " << number;

            // Closed again in the room that came back, as a chest opens, it comes back once more, as it was.
            if (paid < 3) {
                ++paid;
                OpenChests(paid, paid);
                RunFrames(2);
                startAgain(isKill);
                EXPECT_EQ(openings(), 3 - paid);
                RunSeconds(3);
                EXPECT_EQ(Coins(), before + WinPay() + 25 * paid);
            }
            // Taps nothing when three chests are open already, as the range is then 4 to 3.
            OpenChests(paid + 1, 3);
            TapWhenShown("ChestRoomScreen/NoThanks");
            AwaitMenu();
            RunSeconds(3);
            EXPECT_EQ(Coins(), before + WinPay() + 25 * 3);
            QuitAndRestart();
            OpenMenu();
            RunSeconds(1);
            EXPECT_FALSE(IsOnScreen("Chest1"));
            EXPECT_FALSE(ChestRoomManager::Instance().CanShowScreen());
            // The menu under the room was left as it was, and the next win pays as any other.
            WinAndMoveOn();
            EXPECT_EQ(Coins(), before + 2 * WinPay() + 25 * 3);
        }
    }
}

TEST_F(WinRewards, ARoomThatComesBackShowsTheSamePrizesAndDrawsTheSameOnes) {
    // Five different base rewards, because with only one of them a fresh draw would look just like
    // the kept one.
    AddFile("Configs/ChestRoom.asset",
            "type: ChestRoomSettings\nbaseRewards: [Rewards/Chests/Coins15, Rewards/Chests/Coins25, "
            "Rewards/Chests/Coins40, Rewards/Chests/Coins60, Rewards/Chests/Coins100]\n"
            "firstPriorityBestRewards: [Skins/Hats/Crown]\nbestRewardAttemptIndexMin: 1\nunlockAttempts: 1");
    BootTrack();
    // The game's services are made anew at each start.
    const auto room = []() -> ChestRoomManager& { return ChestRoomManager::Instance(); };
    // Each attempt becomes a multiset of paths: rewards are compared with their counts but not
    // their order within the attempt, and paths can be compared across a restart.
    const auto draw = [&room] {
        std::vector<std::multiset<std::string>> names;
        for (const std::vector<Ref<RewardSO>>& rewards : room().CurrentChestData().Rewards()) {
            std::multiset<std::string>& attempt = names.emplace_back();
            for (const Ref<RewardSO>& reward : rewards)
                attempt.insert(reward->Path());
        }
        return names;
    };
    const auto opened = [&room] {
        std::vector<std::pair<int, std::string>> chests;
        for (const OpenedChest& chest : room().OpenedChests())
            chests.emplace_back(chest.Slot, chest.Reward->Path());
        return chests;
    };
    const auto amounts = [] {
        std::vector<std::string> shown;
        for (int chest = 1; chest <= 3; ++chest)
            shown.push_back(TextOf(fmt::format("Chest{}/Prize/Amount", chest)));
        return shown;
    };
    EnterRoom(3);
    OpenChests(1, 2);
    RunSeconds(2);
    // Closed as the third chest opens, before its prize has landed.
    OpenChests(3, 3);
    RunFrames(2);
    const auto chests = opened();
    const auto left = draw();
    const std::string best = room().BestReward()->Path();
    const float paidSoFar = Coins();
    ASSERT_EQ(chests.size(), 3u);
    // The third chest belongs to the first attempt, which cannot hold the hat, so its reward must
    // be coins.
    const auto owed = room().OpenedChests()[2].Reward.As<MainCurrencyRewardSO>();
    ASSERT_TRUE(owed);
    const float owedCoins = owed->Amount();

    Restart();
    ASSERT_TRUE(Scenes().Load("Scenes/Main"));
    Await("Chest1");
    EXPECT_EQ(opened(), chests);
    EXPECT_EQ(draw(), left);
    EXPECT_EQ(room().BestReward()->Path(), best);
    // The third opening was used up when the chest was tapped, not when its prize landed.
    EXPECT_EQ(room().CurrentChestData().CanOpenSlotsCount, 0);
    // The third chest's prize lands now, and only once.
    ASSERT_TRUE(RunUntil([&] { return Coins() > paidSoFar; }));
    RunSeconds(3);
    EXPECT_EQ(Coins(), paidSoFar + owedCoins);
    std::vector<std::string> shown;
    for (const auto& [slot, reward] : chests)
        shown.push_back(Assets().Load<MainCurrencyRewardSO>(reward)->ToString());
    EXPECT_EQ(amounts(), shown);
    for (int chest = 1; chest <= 9; ++chest)
        EXPECT_EQ(IsOpened(chest), chest <= 3) << "chest " << chest;
}

TEST_F(WinRewards, TheCoinCounterIsOnTopWhileAPrizeFliesToItInTheRoomAfterAWinAndOverTheMenu) {
    AddFile("Configs/SkinProgress.asset", "{type: ProgressSkinSettings, progressForAdd: 1}");
    BootTrack();
    // Over the menu, the room comes back after a close with two openings left; there, the menu's counter was shown
    // before the room.
    for (const bool isOverTheMenu : {false, true}) {
        SCOPED_TRACE(isOverTheMenu ? "over the menu" : "after a win");
        const float before = Coins();
        EnterRoom(3);
        int opened = 1;
        if (isOverTheMenu) {
            // Opens chest 1 and leaves opened at 2, so the flight watched below is that of the
            // second chest. The three seconds let the first prize land before the restart.
            OpenChests(1, opened++);
            RunSeconds(3);
            Restart();
            ASSERT_TRUE(Scenes().Load("Scenes/Main"));
            Await("Chest1");
        }
        OpenChests(opened, opened);
        ASSERT_TRUE(RunUntil([] { return IsOnScreen("Flights/FlyingCoin"); }));
        int frames = 0;
        // Steps one frame at a time, since a counter covered for a single frame would otherwise go
        // unseen. The limit of 300 ends the loop if the coin never leaves, and the check after it
        // reports that.
        for (; IsOnScreen("Flights/FlyingCoin") && frames < 300; ++frames) {
            ASSERT_TRUE(IsOnScreen("Chest1"));
            ASSERT_TRUE(IsOnScreen("UniversalScreen/Coins/Label"));
            ASSERT_EQ(DrawnOver("UniversalScreen/Coins"), "") << "after " << frames << " frames of the flight";
            RunFrames(1);
        }
        EXPECT_LT(frames, 300);
        EXPECT_EQ(Coins(), before + WinPay() + 25 * opened);
        EXPECT_TRUE(RunUntil([] { return TextOf("UniversalScreen/Coins/Label") == fmt::format("{:.0f}", Coins()); }));
        OpenChests(opened + 1, 3);
        TapWhenShown("ChestRoomScreen/NoThanks");
        AwaitMenu();
    }
}

TEST_F(WinRewards, AVideoThatCannotBePlayedSaysSoAndLeavesAWayOn) {
    Amend("Sdk/Mediation", "components: {LocalMediationSdk: {failsToDisplay: true}}");
    BootTrack();
    const auto failVideo = [this](std::string_view button) {
        TapWhenShown(button);
        Await("ToastPopup/Label");
        ASSERT_TRUE(RunUntil([] { return !IsOnScreen("ToastPopup/Label"); }));
    };

    // This win fills half the bar, so it ends on Next. The win after the room fills the rest and
    // brings GetSkin.
    EnterRoom(3);
    OpenChests(1, 3);
    failVideo("MoreKeys");
    EXPECT_EQ(ChestRoomManager::Instance().CurrentChestData().CanOpenSlotsCount, 0);
    TapWhenShown("ChestRoomScreen/NoThanks");
    AwaitMenu();

    Win();
    failVideo("GetSkin");
    EXPECT_EQ(Skin("Sets/Ninja")->CurrentSkinState(), SkinState::Locked);
    TapWhenShown("LoseSkin");
    AwaitMenu();
}

TEST_F(WinRewards, ARoomWithNoBestPrizePaysBaseRewardsAndOpensAfreshEachTime) {
    AddFile("Configs/SkinProgress.asset", "{type: ProgressSkinSettings, progressForAdd: 1}");
    AddRoom("bestRewardAttemptIndexMin: 0\nunlockAttempts: 0\nshouldSpendAllCurrency: false");
    BootTrack();
    const float before = Coins();
    // Here a visit takes only the three keys it needs: 7 leave 4, and 3 leave 0.
    for (const float keys : {7.0f, 3.0f}) {
        EnterRoom(keys);
        EXPECT_EQ(KeysCurrencyHandler::Instance().Balance(), keys - 3);
        EXPECT_FALSE(IsOnScreen("Best/Picture"));
        OpenChests(1, 3);
        TapWhenShown("Continue");
        AwaitMenu();
    }
    RunSeconds(2);
    EXPECT_EQ(Coins(), before + 2 * (WinPay() + 3 * 25));
}

TEST_F(WinRewards, TheBestPrizeLiesInOneOfItsAttemptsAndGivesWayOnceOwned) {
    AddRoom("firstPriorityBestRewards: [Skins/Hats/Crown]\nbestRewardAttemptIndexMin: 1\n"
            "infinityCollectionBestRewards: [Rewards/Chests/Coins500]");
    BootTrack();
    ChestRoomManager& room = ChestRoomManager::Instance();
    std::array<int, 3> finds{};
    for (int visit = 0; visit < 60; ++visit) {
        room.OpenChestRoom();
        // The draws are made on a local copy. Three rewards are taken for each attempt, and
        // AddSlots then makes the next three available.
        ChestRoomChestData chests = room.CurrentChestData();
        for (int& count : finds) {
            for (int slot = 0; slot < 3; ++slot)
                count += chests.GetReward() == room.BestReward();
            chests.AddSlots();
        }
        // A visit that is not left comes back with its draw.
        room.LeaveChestRoom();
    }
    EXPECT_EQ(finds[0], 0);
    // The prize is equally likely in the second and the third attempt: 60 / 2 = 30. The standard
    // deviation of such a count is about 3.9, so chance hardly ever breaks a margin of 15. The sum
    // of 60 matches one find a visit.
    EXPECT_NEAR(finds[1], 30, 15);
    EXPECT_EQ(finds[1] + finds[2], 60);

    Skin("Hats/Crown")->Collect();
    room.OpenChestRoom();
    // With the hat owned there is no first choice left, so Coins500 from
    // infinityCollectionBestRewards takes its place.
    EXPECT_EQ(room.BestReward()->GetText(), "500");
}

}  // namespace

}  // namespace throng
