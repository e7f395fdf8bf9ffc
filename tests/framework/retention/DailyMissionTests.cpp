/*
 * Runs the daily missions through completion, claiming, renewal and restart. OpenWith() writes a
 * config for the chosen kinds and opens the sample; Complete() and PassDay() then push missions to
 * their goal and the clock to the next day. Coins() shows what was really paid, and the Result
 * mission counts how many of the other active missions are done. Several cases tap or change the
 * day while a claim or a video is still running.
 */
#include "RewardSampleTest.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/retention/missions/DailyMissionManager.h"
#include "framework/retention/missions/DailyMissionUiComponent.h"

namespace throng {

namespace {

using namespace DailyMission;
using enum DailyMissionType;

class DailyMissions : public RewardSampleTest {
protected:
    DailyMissions() : RewardSampleTest("Samples/Missions") {}

    /// The ordinary kinds share one reward of 50 coins; the chest holds 300.
    void OpenWith(const std::vector<DailyMissionType>& kinds, int count) {
        // Braces are doubled here because this part goes through fmt::format, whereas the entries
        // added in the loop are joined as they are. For a mission at level n the goal is 10 + 5n
        // and the reward 50 + 7n coins, for n up to 9. The Result chest grows by 25 a level.
        std::string config = fmt::format(R"(
type: DailyMissionManagerConfig
dailyMissionsCount: {}
availableMissionsSettings:
  - dailyMissionType: Result
    rewardInfos: [{{daysRange: 0, reward: Samples/Rewards/Missions/Chest, rewardIncrement: 25}}])",
                                         count);
        for (const DailyMissionType kind : kinds) {
            config += "\n  - dailyMissionType: " + EnumName(kind) + R"(
    rewardInfos:
      - {daysRange: [0, 9], reward: Samples/Rewards/Missions/Coins, startTargetValue: 10, targetIncrement: 5, rewardIncrement: 7})";
        }
        AddFile("Samples/Rewards/Missions/Config.asset", config);
        Open();
    }

    static DailyMissionManager& Manager() { return DailyMissionManager::Instance(); }
    // The mission found is dereferenced without a check, so the kind must be among the active
    // ones.
    static DailyMissionBase& Mission(DailyMissionType kind) { return *Manager().FindMission(kind); }
    // Far more than any goal is added; the mission stops at its target, which reads as "10/10" at
    // level 0.
    static void Complete(DailyMissionType kind) { Manager().AddValueToMission(kind, INT_MAX); }

    void PassDay() {
        TestDevice().Clock += std::chrono::days(1);
        RunFrames();
    }
};

TEST_F(DailyMissions, ARenewalReplacesTheCompletedMissionsAndDropsTheirRewards) {
    OpenWith({CoinsCollection, KeysCollection, WinBattles, OpenSkins, PlayTime}, 3);
    // This copy keeps the first day's missions for comparison after the renewal. Which three of
    // the five kinds are active is not assumed, so they are addressed by position; Result makes
    // the fourth.
    const MissionList first = Manager().ActiveMissions();
    ASSERT_EQ(first.size(), 4u);
    Complete(first[0]->Type());
    Complete(first[1]->Type());
    // A completed mission must not lose progress again.
    Manager().AddValueToMission(first[1]->Type(), -5);
    Manager().AddValueToMission(first[2]->Type(), 4);
    EXPECT_EQ(first[1]->CurrentProgressText(), "10/10");
    EXPECT_EQ(Mission(Result).CurrentProgressText(), "2/3");
    Manager().ClosePopup();

    PassDay();
    EXPECT_EQ(Manager().ActiveMissions().size(), 4u);
    EXPECT_THAT(Manager().ActiveMissions(), testing::Each(testing::Not(testing::AnyOf(first[0], first[1]))));
    // The unfinished mission stays with its 4 points, whereas Result starts over. The two rewards
    // were never claimed and are lost with their missions, so no coins arrive.
    EXPECT_EQ(Mission(first[2]->Type()).CurrentValue(), 4);
    EXPECT_EQ(Mission(Result).CurrentProgressText(), "0/3");
    EXPECT_TRUE(IsOnScreen("Missions/Badge"));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(DailyMissions, RestoredMissionsKeepTheirProgressAndPayInFullOnlyOnce) {
    OpenWith({WinBattles, PlayTime}, 3);
    Complete(WinBattles);
    Complete(PlayTime);
    PassDay();
    Complete(WinBattles);
    MainDataSaver::Instance().SaveForce();

    Reopen();
    EXPECT_EQ(Mission(WinBattles).CurrentProgressText(), "15/15");
    Complete(PlayTime);
    TapAndWait("Missions", 3.5f);
    // The first day's missions were completed but not claimed, so only the second day's pay: 50 +
    // 7 for each of the two and 300 + 25 for the chest. Opening the popup after another restart
    // must add nothing.
    EXPECT_EQ(Coins(), 57 + 57 + 325);

    Reopen();
    TapAndWait("Missions", 3.5f);
    EXPECT_EQ(Coins(), 57 + 57 + 325);
}

TEST_F(DailyMissions, AKindPastItsLastStepGoesOnWithLevelsFromTheLadder) {
    OpenWith({WinBattles}, 1);
    for (int level = 0; level < 14; ++level) {
        const DailyMissionBase& mission = Mission(WinBattles);
        // The config has steps for levels 0 to 9, which come in order. From the eleventh round on
        // the level is one below 9, and the goal still follows from it, for instance 25 at level
        // 3.
        if (level <= 9)
            EXPECT_EQ(mission.MissionLevel(), level);
        else
            EXPECT_LT(mission.MissionLevel(), 9);
        EXPECT_EQ(mission.TargetValue(), 10 + 5 * mission.MissionLevel());
        Complete(WinBattles);
        PassDay();
    }
}

TEST_F(DailyMissions, TheButtonAndTheAutomaticClaimPayOnceBetweenThem) {
    OpenWith({WinBattles, PlayTime}, 2);
    Complete(WinBattles);
    TapAndWait("Missions", 0.35f);
    // The tap comes before the popup has claimed the mission by itself. Waiting 2.5 seconds lets
    // the automatic claim have its turn, and the total must still be 50.
    TapAndWait("Claim", 2.5f);
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
}

TEST_F(DailyMissions, ARenewalDuringAClaimPaysTheMissionThatWasClaimed) {
    OpenWith({WinBattles}, 1);
    Complete(WinBattles);
    TapAndWait("Missions", 0.6f);
    // The claim is under way but has not paid yet, so the day changes in the middle of it. The old
    // mission and its chest must still pay 50 + 300, while the new missions start unclaimed.
    ASSERT_EQ(Coins(), 0);
    PassDay();
    RunSeconds(3);
    EXPECT_EQ(Coins(), 50 + 300);
    EXPECT_FALSE(Mission(WinBattles).IsClaimed());
    EXPECT_FALSE(Mission(Result).IsClaimed());
    EXPECT_TRUE(IsOnScreen("Skip"));
}

TEST_F(DailyMissions, AVideoSkipsAMissionOnlyIfWatchedAndHoldsARenewalBack) {
    OpenWith({WinBattles}, 1);
    TapAndWait("Missions");
    TapAndWait("Skip", 0.1f);
    EndVideo(false);
    EXPECT_FALSE(Mission(WinBattles).IsCompleted());

    RunSeconds(1);
    TapAndWait("Skip", 0.1f);
    PassDay();
    // The negative time shows that the renewal is overdue but waits for the video. The skipped
    // mission and the chest are paid first; then the new mission appears at level 1 with its goal
    // of 15.
    EXPECT_LT(Manager().TimeLeft(), TimeSpan::zero());
    EndVideo(true);
    RunSeconds(3);
    EXPECT_EQ(Coins(), 50 + 300);
    EXPECT_EQ(Mission(WinBattles).CurrentProgressText(), "0/15");
}

TEST_F(DailyMissions, WithNoCurrencyPanelAClaimPaysAtOnce) {
    // This screen prefab has no currency panel. The coins must then be there right after the tap,
    // with no time run in between.
    AddFile("Samples/Rewards/CommonUniversalScreen.prefab", "components: {CommonUniversalScreen: {}}");
    OpenWith({WinBattles, PlayTime}, 2);
    TapAndWait("Missions");
    Complete(WinBattles);
    RunFrames();
    TapObject("Claim");
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
}

TEST_F(DailyMissions, WithNoManagerOrNoConfigNothingHappens) {
    // Only the audio config is loaded, so there are no missions. The button's whole life cycle and
    // added progress must pass without effect.
    UseConfigs({"Configs/SfxAudioConfig"});
    Boot();
    const auto button = Spawn<DailyMissionUiComponent>("Retention/Missions/MissionsButton");
    button->Initialize(ScreensManager::GetDefaultShowInfo());
    button->Show();
    button->GetComponent<Button>()->OnClick.Raise();
    button->Hide();
    Complete(WinBattles);
    EXPECT_TRUE(Manager().ActiveMissions().empty());
}

TEST_F(DailyMissions, ALevelWithNoStepTakesTheNearest) {
    Boot();
    DailyMissionSettings settings;
    settings.RewardInfos = {{.DaysRange = {1, 2}, .StartTargetValue = 10, .TargetIncrement = 1},
                            {.DaysRange = {7, 9}, .StartTargetValue = 100, .TargetIncrement = 10}};
    // Levels outside the steps take the closest day. Level 4 is nearer to 2 than to 7 and gives
    // 11, level 6 takes day 7 and gives 100, and level 30 falls back to day 9 and gives 120.
    for (const auto [level, goal] : {std::pair{0, 10}, {2, 11}, {4, 11}, {6, 100}, {8, 110}, {30, 120}})
        EXPECT_EQ(settings.RewardInfoAt(level)->TargetAt(level), goal) << "level " << level;
}

}  // namespace

}  // namespace throng
