/*
 * Follows levels from creation through start and finish, and checks the order of play, the saved
 * statistics and the reported events. Most cases use Play(), which runs one whole level; others
 * stop halfway to restart, destroy or kill the game. The fixture's list of Intro, Meadow, Gold and
 * Snow gives the expected names and numbers. Restart() is used to see what survives in the save.
 */
#include "LevelsFixture.h"
#include "framework/levels/GameContainer.h"
#include "framework/startup/GameManager.h"

namespace throng {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelFlow : public LevelsFixture {
protected:
    /// Returns the name of the entry that was played.
    std::string Play(bool isWin, CommonCreateLevelInfo request = {}) {
        Levels().CreateLevel(std::move(request));
        Levels().StartLevel();
        // The level runs for two frames before it is finished. The entry's name is read after
        // that, so a finished level must remain the current one until the next is created.
        RunFrames(2);
        Levels().CurrentLevel()->FinishLevel(isWin);
        return Levels().CurrentLevelInfo()->Name;
    }
};

TEST_F(LevelFlow, ReportsStartAndFinishWithTheirExactParameters) {
    Boot();
    Levels().CreateLevel();
    Levels().StartLevel();
    RunSeconds(2.5f);
    Levels().CurrentLevel()->FinishLevel(true);
    // A level finishes once. This second call, with the opposite result, must neither add an event
    // nor change the first one.
    Levels().CurrentLevel()->FinishLevel(false);

    // The closing brace is left off so that both events can share this text: the start event ends
    // here, and the finish event goes on with progress, time and result. The 2.5 seconds played
    // are reported as 2.
    const std::string level = R"({"level_number":1,"level_name":"plain","level_count":1,"level_diff":"normal",)"
                              R"("level_loop":1,"level_random":false,"level_type":"normal","game_mode":"classic")";
    EXPECT_THAT(Reported("level_start"), ElementsAre(level + "}"));
    EXPECT_THAT(Reported("level_finish"), ElementsAre(level + R"(,"progress":"100","time":2,"result":"win"})"));
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains(HasSubstr("secret-key"))));
}

TEST_F(LevelFlow, OnlyAWinMovesOnAndTheNormalLocationsLoop) {
    Boot();
    std::vector<std::string> played;
    for (const bool isWin : {true, false, true, true, true, true})
        played.push_back(Play(isWin));

    // The loss on Meadow makes it come again. After Snow the list returns to Meadow and not to
    // Intro, which belongs to the tutorial.
    EXPECT_THAT(played, ElementsAre("Intro", "Meadow", "Meadow", "Gold", "Snow", "Meadow"));
    EXPECT_THAT(Reported("level_start").back(),
                AllOf(HasSubstr(R"("level_number":5)"), HasSubstr(R"("level_loop":2)")));
    // Five of the six plays were won. Gold goes to the bonus counter, which leaves 4 here, while
    // the battle count takes in the loss as well. Gold still counts towards the level number: four
    // entries passed make the last start number 5.
    EXPECT_EQ(Statistics().CompletedLevelsCount.Get(), 4);
    EXPECT_EQ(Statistics().CompletedBonusLevelsCount.Get(), 1);
    EXPECT_EQ(Statistics().BattlesCount.Get(), 6);
}

TEST_F(LevelFlow, AReplayKeepsItsNumberAndThePlayersPlace) {
    Boot();
    const auto [location, level] = Levels().CurrentLocationsSettings()->LevelInfoByName("Snow");
    Play(true, {.LocationInfo = location, .LevelInfo = level, .IsLevelReplay = true});

    // Indices run through the tutorial too: Intro 0, Meadow 1, Gold 2, Snow 3. Winning the replay
    // marks Snow as complete, yet the next ordinary level is still Intro.
    EXPECT_EQ(Levels().CurrentLevel()->LevelIndex(), 3);
    EXPECT_TRUE(Statistics().IsLevelComplete("Snow"));
    EXPECT_EQ(Play(false), "Intro");
}

TEST_F(LevelFlow, AKillInMidLevelKeepsTheCountersAndIsReportedOnce) {
    Boot();
    Play(true);
    Levels().CreateLevel();
    Levels().StartLevel();
    RunSeconds(6);

    // The second round shows that a level cut short is reported at the first start after it and
    // not again. The number is already 2 before any level exists, and there is no camera yet.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_EQ(GameContainer::Instance()->GetCurrentLevelAnalyticsInfo().LevelNumber, 2);
        EXPECT_FALSE(GameContainer::Instance()->MainCamera());
        Levels().CreateLevelAsync();
        RunFrames(4);
    }

    EXPECT_EQ(Levels().CurrentLevelInfo()->Name, "Meadow");
    // Creating Meadow again without starting it leaves the count at 2, one for Intro and one for
    // the level that was cut short.
    EXPECT_EQ(Statistics().StartedLevelsCount.Get(), 2);
    EXPECT_THAT(Reported("level_finish"),
                ElementsAre(HasSubstr("win"),
                            AllOf(HasSubstr(R"("level_count":2)"), HasSubstr(R"("time":4,"result":"leave")"))));
}

TEST_F(LevelFlow, OlderSavesGetTheirPassedLevelsMarkedAndWildCountersAreHarmless) {
    // The save holds a position but no completion marks. With the tutorial as location 0, location
    // 1 and level 1 point at Gold, so Meadow lies behind the player and Gold does not.
    WriteFile(SaveFolder() / SaveFiles::DefaultFile,
              R"({"current_location_index": 1, "current_location_level_index": 1})");
    Boot();
    Levels().CreateLevel();
    EXPECT_TRUE(Statistics().IsLevelComplete("Meadow"));
    EXPECT_FALSE(Statistics().IsLevelComplete("Gold"));

    // 2147483647 is the largest 32-bit int, so adding one to it would overflow. A battle count of
    // -5 has to be treated as 0, since one battle brings it to 1.
    WriteFile(SaveFolder() / SaveFiles::DefaultFile, R"({"current_location_index": 2147483647, "battles_count": -5,
        "current_location_level_index": 2147483647, "completed_levels_count": 2147483647})");
    Restart();
    Play(true);
    EXPECT_EQ(Statistics().BattlesCount.Get(), 1);
}

TEST_F(LevelFlow, SettingsWithNoNormalLevelAreRefused) {
    AddFile("Empty.asset", "{type: CommonLocationsSettings, locationInfos: [{levelInfos: []}]}");
    Boot();
    // Loading gives null and logs one error, which TakeErrors() collects here.
    EXPECT_FALSE(Assets().Load<CommonLocationsSettings>("Empty"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("at least one level")));
}

TEST_F(LevelFlow, ADestroyedLevelIsGoneAtOnceAndAnnouncedOnce) {
    Boot();
    int disposals = 0;
    Levels().OnLevelDisposed += Unowned([&] { ++disposals; });
    Levels().CreateLevel();

    Levels().DestroyCurrentLevel();
    // No frame runs between the destruction and this check, so the container must let go of the
    // level at once. Creating the next level must not announce the same disposal again.
    EXPECT_FALSE(GameContainer::Instance()->GetCameraController());
    Levels().CreateLevel();

    EXPECT_EQ(disposals, 1);
}

TEST_F(LevelFlow, ARestartIsReportedAsSuchAndCountsAsNoBattle) {
    Boot();
    Levels().CreateLevel();
    Levels().StartLevel();
    RunSeconds(6.5f);

    Levels().RestartLevel();

    EXPECT_THAT(Reported("level_finish"), ElementsAre(HasSubstr(R"("time":6,"result":"restart")")));
    // The new level is created but not started, and the abandoned attempt is not counted as a
    // battle.
    EXPECT_EQ(Levels().CurrentLevel()->CurrentState(), CommonLevelState::Initialized);
    EXPECT_EQ(Statistics().BattlesCount.Get(), 0);
}

TEST_F(LevelFlow, OnlyABetterResultReplacesALevelsBest) {
    Boot();
    // The offers build on one another. Progress 0.4 loses to 0.6 even with the flag set, and
    // 0.6004 is too close to 0.6 to count as better. At equal progress the set flag wins, so time
    // 4 is kept. 1.3 then beats 0.6 and is stored as 1.
    const std::pair<CommonLevelSaveInfo, float> offersAndBestTimes[] = {
        {{0.6f, false, 1}, 1}, {{0.4f, true, 2}, 1},  {{0.6004f, false, 3}, 1},
        {{0.6f, true, 4}, 4},  {{1.3f, false, 5}, 5},
    };
    for (const auto& [offer, bestTime] : offersAndBestTimes) {
        Statistics().SaveLevelProgress("Snow", offer);
        EXPECT_EQ(Statistics().ProgressForLevel("Snow").Time, bestTime);
    }

    RunFrames(2);
    Restart();
    EXPECT_EQ(Statistics().ProgressForLevel("Snow").Progress, 1);
}

TEST_F(LevelFlow, AChildLoaderPlacesItsTemplatesOnceAndSkipsAMissingOne) {
    AddFile("Barrel.prefab", "components: {ChildPrefabEntity: }");
    AddFile("Yard.prefab", R"(
        components:
          CommonLevel: {levelChildLoader: .}
          CommonLevelChildLoader:
            childPrefabInfos:
              - {type: DefaultChildPrefabInfo}
              - {type: DefaultChildPrefabInfo, prefab: {template: Barrel}, parent: ., position: [0, 0, 7]}
        )");
    Boot();
    const Ref<CommonLevel> level = Spawn<CommonLevel>("Yard");

    level->Initialize();
    level->Initialize();

    // The first entry names no prefab, so it is logged with its index 0 and skipped. The second
    // places one Barrel under the level itself, and the repeated Initialize adds no other.
    ASSERT_EQ(level->Object().ChildCount(), 1);
    EXPECT_EQ(level->Object().Child(0).Position(), Vector3(0, 0, 7));
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("Prefab lose index:0")));
}

}  // namespace

}  // namespace throng
