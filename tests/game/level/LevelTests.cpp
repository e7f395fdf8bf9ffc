/*
 * Plays whole levels in simulated time and checks the rules of a run: how it is won or lost, what
 * a boost does, how a crowd merges at the finish and where bonus markers go. Three of the suites
 * are plain aliases of GameTest, while Union adds its own level and a helper that plays up to the
 * merge. A test boots a level or spawns an object first, then subscribes to events, then starts
 * the run, since a handler added later would miss the first state changes.
 */
#include "framework/camera/CameraController.h"
#include "framework/input/CommonInputReader.h"
#include "game/characters/contacts/CharacterCollisionController.h"
#include "game/finishes/FinishUnionController.h"
#include "game/finishes/bonus/BonusControllerBase.h"
#include "game/finishes/bonus/BonusTarget.h"
#include "game/level/LocalStatisticsManager.h"
#include "game/skins/SkinKinds.h"
#include "support/GameTest.h"

namespace throng {

namespace {

using Runs = GameTest;
using Boosts = GameTest;
using MarkerRows = GameTest;

// The frame counts are recorded in the order of the events and never fall, so an equal first and
// last value proves that all eight finished in the same frame. The key set before the run is no
// longer in the last level's info after the win, unlike after a loss.
TEST_F(Runs, CrossingTheLineFinishesEveryoneOnceAndWins) {
    BootTrack();
    std::vector<LevelState> states;
    std::vector<std::int64_t> finishFrames;
    Level().OnBaseLevelStateChanged += Unowned([&](LevelState state) { states.push_back(state); });
    Level().OnCharacterFinished += Unowned([&] { finishFrames.push_back(Time::FrameCount()); });
    Level().SetKeyCollected(true);
    StartRunning();
    GrowCrowdTo(8);

    ASSERT_TRUE(RunUntilState(LevelState::FinishedWin));
    EXPECT_THAT(states, testing::ElementsAre(LevelState::Match, LevelState::PreFinish, LevelState::FinishedWin));
    ASSERT_EQ(finishFrames.size(), 8u);
    EXPECT_EQ(finishFrames.front(), finishFrames.back());
    EXPECT_EQ(Level().Progress(), 1);
    EXPECT_EQ(Level().CoinsMultiplier(), 1);
    EXPECT_FALSE(LocalStatisticsManager::Instance().GetLastLevelInfo().IsKeyCollected);
}

TEST_F(Runs, AnEmptiedCrowdLosesWithItsProgressAndKeepsTheKey) {
    BootTrack();
    Level().SetKeyCollected(true);
    int emptyings = 0;
    Crowd().OnCrowdEmptied += Unowned([&] { ++emptyings; });
    StartRunning();
    GrowCrowdTo(2);
    ASSERT_TRUE(RunUntil([] { return Level().Progress() >= 0.25f; }));
    // More members are asked for than the crowd of two holds, so this also covers a count past the
    // end: the crowd empties, and its event comes once. The loss then takes the progress reached,
    // about 0.25, as its coin multiplier.
    Crowd().RemoveCharacters(3, true);

    EXPECT_EQ(emptyings, 1);
    EXPECT_EQ(Level().CurrentBaseLevelState(), LevelState::FinishedLose);
    EXPECT_NEAR(Level().CoinsMultiplier(), 0.25f, 0.01f);
    CommonLevelsManager::Instance()->CreateLevel();
    EXPECT_TRUE(Level().GetLastLevelInfo().IsKeyCollected);
}

// One of two members has crossed when the other is removed, so nobody is left to cross. The finish
// must notice this by itself and still end as a win within the limit of 5.
TEST_F(Runs, TheFinishCompletesIfTheLastMemberDiesJustAfterTheFirstHasCrossed) {
    BootTrack();
    StartRunning();
    GrowCrowdTo(2);
    Level().FinishCharacter(*Crowd().CurrentCharacters().front());
    Crowd().RemoveCharacters(1, false);
    EXPECT_TRUE(RunUntilState(LevelState::FinishedWin, 5));
}

// Both a boost of 0.5 s and a begun finish are pending when the level is replaced. Three seconds
// is longer than the boost, so a delay that outlived its level would have time to act on the new
// one and move it out of Menu.
TEST_F(Runs, AReplacedLevelEndsItsDelays) {
    BootTrack();
    StartRunning();
    Level().ActivateBoost(0.5f);
    Level().FinishCharacter(*Crowd().CurrentCharacters().front());
    StopRunning();
    CommonLevelsManager::Instance()->CreateLevel();
    RunSeconds(3);
    EXPECT_EQ(Level().CurrentBaseLevelState(), LevelState::Menu);
}

TEST_F(Runs, ATouchWhileAShopOpensDoesNotUseUpTheStart) {
    BootTrack();
    GameStateManager& states = *GameStateManager::Instance();
    states.SetGameState(GameState::Shop);
    // The event is raised directly on the crowd's reader, so the touch arrives even though the
    // shop is open. It must neither change the state nor spend the one start that the later run
    // needs.
    Crowd().CrowdInputReader()->OnPointerDownEvent.Raise(FingerStart);
    EXPECT_EQ(states.GetGameState(), GameState::Shop);

    states.SetGameState(GameState::Menu);
    RunSeconds(1);
    StartRunning();
    EXPECT_EQ(Level().CurrentBaseLevelState(), LevelState::Match);
}

TEST_F(Runs, TheHeroSetsOffInTheColourThatTheOthersWillHave) {
    BootTrack();
    // A whole set is used first and two colours after it, so the last choice has to win over the
    // earlier ones. The member who was there from the start is then compared with one who joined
    // during the run.
    for (const char* skin : {"Skins/Sets/King", "Skins/Colors/Green", "Skins/Colors/Blue"})
        Assets().Load<RewardSO>(skin).As<ISkinReward>()->Use();
    StartRunning();
    GrowCrowdTo(2);
    EXPECT_EQ(Crowd().CurrentCharacters()[0]->GetCharacterColorType(),
              Crowd().CurrentCharacters()[1]->GetCharacterColorType());
}

TEST_F(Boosts, OneTakenInTheWideViewOfAJumpEndsInTheUsualView) {
    BootTrack("- {template: Track/WideJump, position: [0, 0, 5]}");
    StartRunning();
    const CameraController& camera = *Level().GetCameraController();
    const float view = camera.CameraSize();
    // The boost has to begin while the jump has already widened the view by more than 2. If it
    // took that size as the one to return to, the camera would stay wide after the boost's 2 s;
    // 2.8 s leaves time to go back.
    ASSERT_TRUE(RunUntil([&] { return camera.CameraSize() > view + 2; }));

    Level().ActivateBoost(2);
    RunSeconds(2.8f);
    EXPECT_FLOAT_EQ(camera.CameraSize(), view);
}

TEST_F(Boosts, RunsByItselfAndASecondOneRestartsTheTimeButKeepsTheView) {
    BootTrack();
    StartRun();
    const CameraController& camera = *Level().GetCameraController();
    const float view = camera.CameraSize();
    const auto state = [](int member) {
        return Crowd().CurrentCharacters()[member]->GetCharacterCollisionController()->CharacterCollisionState();
    };
    // The first boost would end at 1 s. The second starts at 0.7 s and moves the end to 1.7 s, so
    // the crowd still runs by itself at 1.4 s and has stopped doing so at 2.6 s. The second one
    // also starts in a widened view, which must not become the view to restore.
    Level().ActivateBoost(1);
    GrowCrowdTo(2);
    EXPECT_EQ(state(0), ChartacterCollisionState::Tank);
    // The second member joined after the boost had begun, and so does not share the first one's
    // Tank state.
    EXPECT_EQ(state(1), ChartacterCollisionState::Default);

    RunSeconds(0.7f);
    EXPECT_GT(camera.CameraSize(), view);
    EXPECT_GT(CrowdCenter().z, 8);
    Level().ActivateBoost(1);
    RunSeconds(0.7f);
    EXPECT_TRUE(Crowd().IsAutoRun());
    RunSeconds(1.2f);
    EXPECT_FALSE(Crowd().IsAutoRun());
    EXPECT_EQ(state(0), ChartacterCollisionState::Default);
    EXPECT_FLOAT_EQ(camera.CameraSize(), view);
}

class Union : public GameTest {
protected:
    /// Finishes a crowd of that size, and gives the one whom the others have merged into.
    RunningCharacter& Unite(int members) {
        // Chance is taken out with jumpChance 0, and the longest move of 0.5 s and the target's
        // 0.8 s bound the waiting. The dummy finish controller is removed so that the union
        // controller is the one that Unite finds on the level.
        AddFile("Levels/UnionLevel.prefab", R"(
            extends: Levels/PlainLevel
            set:
              PlainFinish:
                components:
                  FinishUnionController:
                    bezierMoveData: {point1: ., point2: ., point3: Center, amount: 8}
                    finishBonusController: .
                    finalPoint: Center
                    jumpChance: 0
                    moveTime: [0.2, 0.5]
                    targetCharacterMovingTime: 0.8
                    targetCharacterMovingPercentage: 1
                    maxPlayerScale: 2
                    finishedCharactersForMaxScale: 0.35
                remove: [DummyFinishController])");
        BootTrack("", "Levels/UnionLevel");
        StartRunning();
        GrowCrowdTo(members);
        Level().FinishCharacter(*Crowd().CurrentCharacters().front());
        RunSeconds(1.2f);
        return *Level().FinishController().As<FinishUnionController>()->TargetCharacter();
    }
};

// The share of 0.35 of ten members is 3.5, and the room to grow is 2 - 1 = 1, which gives the step
// of 1 / 3.5. Three steps reach about 1.86, still under the limit; the fourth gives about 2.14,
// and the rest add nothing.
TEST_F(Union, EveryoneMergesIntoTheFirstWhoStopsGrowingPastTheLimit) {
    const RunningCharacter& target = Unite(10);
    EXPECT_THAT(Level().Object().GetComponentsInChildren<RunningCharacter>(), testing::SizeIs(1));
    EXPECT_NEAR(target.Object().Position().z, 54, 0.01f);
    // Each adds 1 / 3.5, and the fourth takes it past 2.
    EXPECT_NEAR(target.TargetScale().y, 1 + 4 / 3.5f, 0.001f);
    EXPECT_EQ(Level().CurrentBaseLevelState(), LevelState::PreFinish);
}

TEST_F(MarkerRows, ZigzagAheadAndCountTheLastOneReached) {
    AddFile("Chunk.prefab", "components: {FinishBonusChunk: {sizeCollider: ., bonusesRoot: .}, "
                            "BoxCollider: {size: [1, 1, 10]}}");
    AddFile("Marker.prefab", "components: {BonusTarget: {}}");
    AddFile("Rows.prefab", R"(
        components:
          BonusControllerBase:
            chunkPrefabs: [{template: Chunk}]
            bonusPrefab: {template: Marker}
            bonusesRoot: .
            startBonusPosition: 1
            minBonusValue: 2
            stepBonusValue: 0.5
            distanceBetweenBonuses: 4
            stepOffsetByX: 1
            maxOffsetByX: 2)");
    UseShippedAssets();
    Boot();
    const Ref<BonusControllerBase> rows = Spawn<BonusControllerBase>("Rows");
    rows->Initialize();
    rows->RefreshBonuses(100);
    EXPECT_EQ(rows->CurrentBonus(), 1);

    // 3.5 spacings give four markers and 2.5 give two; nothing is added before the first chunk's middle.
    for (const float position : {0.0f, 5.0f, 5.1f})
        rows->TryCreateChunk(position);
    std::vector<Vector3> places;
    for (const Ref<BonusTarget>& marker : rows->CreatedBonuses())
        places.push_back(marker->Object().Position());
    // Along x the row moves by 1 and turns back at 2 and -2. Along z the markers stand 4 apart
    // within a chunk, but the second chunk starts its own row at 15, only 2 after the last marker.
    EXPECT_THAT(places, testing::ElementsAre(Vector3(1, 0, 1), Vector3(2, 0, 5), Vector3(1, 0, 9), Vector3(0, 0, 13),
                                             Vector3(-1, 0, 15), Vector3(-2, 0, 19)));
    // Markers are worth 2, 2.5 and 3 at z 1, 5 and 9. Position 7 is halfway between the last two
    // and still counts 2.5, while 7.1 already counts 3.
    rows->RefreshBonuses(7);
    EXPECT_EQ(rows->CurrentBonus(), 2.5f);
    rows->RefreshBonuses(7.1f);
    EXPECT_EQ(rows->CurrentBonus(), 3);
}

}  // namespace

}  // namespace throng
