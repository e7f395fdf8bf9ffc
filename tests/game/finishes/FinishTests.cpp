/*
 * Plays whole levels up to and through their finishes: a boxing match with a boss, a cannon flight
 * and a chest. The fixture writes a short level, boots it, sends a crowd of a given size over the
 * line and then taps as a player would until a condition holds. The parameterised tests apply to
 * all three kinds, while the rest cover the boss, the cannon, payouts and recovery after a level
 * is replaced. Boss settings and altered prefabs are written before the level boots.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/startup/GameManager.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/roles/EnemySuicideController.h"
#include "game/finishes/bonus/BonusControllerBase.h"
#include "game/finishes/bonus/BonusTarget.h"
#include "game/finishes/boxing/FinishBoxingController.h"
#include "game/finishes/boxing/FinishBoxingScreen.h"
#include "game/finishes/cannon/CannonFlighterCharacter.h"
#include "game/finishes/cannon/CannonFlighterFuelController.h"
#include "game/finishes/cannon/CannonScreens.h"
#include "game/finishes/cannon/CannonTargetingPowerUiController.h"
#include "game/finishes/cannon/FinishCannonController.h"
#include "game/level/LevelsManager.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ResultLoseScreen.h"
#include "game/screens/ResultWinScreen.h"
#include "game/settings/GameSettings.h"
#include "game/skins/SkinKinds.h"
#include "game/track/triggers/BombTrigger.h"
#include "support/GameTest.h"

namespace throng {
namespace {

class Finishes : public GameTest {
protected:
    // The limit in seconds that a finish may take before a test gives up on it.
    static constexpr float LongestFinish = 15;

    /// A level of that kind whose finish line lies just ahead of the crowd.
    void BootFinish(std::string_view kind, std::string_view pieces = "") {
        // Builds on the shipped level of the kind but moves the line to z = 10, so that little
        // running is needed. Additional pieces are placed beside the road.
        AddFile("Levels/Test.prefab", fmt::format("extends: Levels/{}Level\n"
                                                  "set: {{Finish: {{position: [0, 0, 10]}}}}\n"
                                                  "children: [{{template: Track/Road}}, {}]",
                                                  kind, pieces));
        // The level type follows from the kind, and Cannon falls through to Normal. The type later
        // decides which reward is paid.
        BootLevel("Levels/Test", kind == "Boxing"  ? LevelTypes::Boss
                                 : kind == "Chest" ? LevelTypes::Bonus
                                                   : LevelTypes::Normal);
    }

    // Writes the balance file itself, so it has to be called before the level boots.
    void SetBoss(float health, float damage) {
        AddFile("Configs/BossBalance.asset",
                fmt::format("{{type: BossBalanceSettings, startHealth: {}, startDamage: {}}}", health, damage));
    }

    // The crowd grows only after the run has started, and all of it must get across. A failed
    // assertion leaves only this helper, so a caller carries on after it.
    void CrossLine(int finishers) {
        StartRunning();
        GrowCrowdTo(finishers);
        ASSERT_TRUE(RunUntilState(LevelState::PreFinish, 5));
        StopRunning();
        ASSERT_EQ(Level().FinishedCharactersCount(), finishers);
    }

    /// Punches whenever there is a fight, and fires when the power bar has risen that far.
    void Play(float power = 0.9f) {
        // There is no targeting screen outside the cannon's aiming phase, so the pointer is
        // checked before the power is read.
        const auto screen = ScreensManager::Instance()->GetCurrentScreen<CannonTargetingScreen>();
        const bool shouldFire = screen && screen->GetComponent<CannonTargetingPowerUiController>()->Progress() >= power;
        if (shouldFire || IsCurrent<FinishBoxingScreen>())
            Tap(FingerStart);
    }

    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float power = 0.9f) {
        // The end is fixed once from the real clock, so slow motion in a finish does not stretch
        // the limit.
        const double end = Time::RealNow() + LongestFinish;
        while (!condition() && Time::RealNow() < end) {
            Play(power);
            RunFrames();
        }
        // The condition is tested once more after the loop, so that a success in the last frame
        // still counts.
        return condition();
    }

    /// Gives the multiplier.
    float Win(int finishers, float power = 0.9f) {
        CrossLine(finishers);
        EXPECT_TRUE(PlayUntil([] { return Level().CurrentBaseLevelState() == LevelState::FinishedWin; }, power));
        return Level().CoinsMultiplier();
    }

    // Waits for the swipe hint, which shows that the new level is ready to be started. Without the
    // wait, the next run would begin too early.
    void ReplaceLevel() {
        LevelsManager::Instance()->CreateLevel();
        ASSERT_TRUE(RunUntil([] { return IsOnScreen("SwipeHint/Caption"); }));
    }

    void ExpectWinPays(float multiplier) {
        ASSERT_TRUE(RunUntil([] { return IsCurrent<ResultWinScreen>(); }));
        const GameSettings& settings = *GameManager::Instance()->GetConfig<GameSettings>();
        // Levels that are not normal pay from a different reward, so the expected amount depends
        // on the type of the current level.
        const float reward = (Level().IsNormalLevel() ? settings.WinReward : settings.BonusWinReward)->Amount();
        // The balance is noted before leaving the result screen, and the payout is measured once
        // the game screen is back. Half a coin of tolerance allows for rounding.
        const float before = MainMoneyHandler::Instance().Balance();
        RunSeconds(3);
        TapObject("ResultWinScreen/Next");
        ASSERT_TRUE(RunUntil([] { return IsCurrent<GameScreen>(); }));
        EXPECT_NEAR(MainMoneyHandler::Instance().Balance() - before, reward * multiplier, 0.5f);
    }

    // The shortcuts for Boxing and Cannon dereference the cast controller, so they may be used
    // only on a level of the matching kind.
    static FinishBoxingController& Boxing() { return *Level().FinishController().As<FinishBoxingController>(); }
    static FinishCannonController& Cannon() { return *Level().FinishController().As<FinishCannonController>(); }
    static float BossHealth() { return Boxing().EnemyCharacter()->GetHealthComponent()->CurrentHealth(); }
    static float FillOf(std::string_view name) { return FindUiObject(name)->GetComponent<Image>()->FillAmount(); }
};

// The parameter is the kind's name, which BootFinish turns into the level to extend.
class EveryFinish : public Finishes, public testing::WithParamInterface<const char*> {};

TEST_P(EveryFinish, IsWonInTimeByCrowdsOfAnySize) {
    SetBoss(6, 1);
    BootFinish(GetParam());
    std::uint64_t seed = 0;
    // Two finishers are tried twice, and since the seed grows with each round, the second try
    // plays out with other random numbers.
    for (const int finishers : {1, 2, 2, 7, 200}) {
        SCOPED_TRACE(finishers);
        // A fixed seed per round makes a failure repeatable.
        Random() = RandomSource(++seed);
        EXPECT_GE(Win(finishers), 1);
        ReplaceLevel();
    }
}

TEST_P(EveryFinish, LeavesNothingBehindWhenItsLevelIsReplacedAtAnyMoment) {
    SetBoss(2, 1);
    BootFinish(GetParam());
    // Replaces the level at twelve moments from 0.1 to 6.7 seconds after the line, to catch the
    // different phases of a finish.
    for (float seconds = 0.1f; seconds < 7; seconds += 0.6f) {
        SCOPED_TRACE(seconds);
        CrossLine(3);
        const double moment = Time::RealNow() + seconds;
        // Zero power makes the cannon fire as soon as it can. A finish that is over before the
        // chosen moment also ends the wait.
        ASSERT_TRUE(PlayUntil([moment] { return Time::RealNow() >= moment || Level().IsLevelFinished(); }, 0));
        ReplaceLevel();
        // Gives delayed actions of the old level time to go off, so that a leftover slow motion,
        // screen or state change becomes visible in the new one.
        RunSeconds(1.5f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(IsCurrent<GameScreen>());
        EXPECT_EQ(Level().CurrentBaseLevelState(), LevelState::Menu);
    }
}

TEST_P(EveryFinish, IsOutOfReachOfABombOrAnEnemyFromBeforeTheLine) {
    SetBoss(2, 1);
    BootFinish(GetParam(), "{template: Track/Bomb, position: [0, 0, 9]}, "
                           "{name: Foe, template: Characters/Enemy, position: [5, 0, 0]}");
    const Ref<RunningCharacter> hero = Crowd().CurrentCharacters().front();
    const SceneObject& level = Level().Object();
    StartRunning();
    // The bomb and the enemy are set off by hand just before the hero is marked as finished, with
    // no frame between. Their effects therefore have to arrive after the crossing, when they may
    // no longer harm the hero.
    level.GetComponentInChildren<BombTrigger>()->AnyTrigger(*hero);
    level.Find("Foe")->GetComponent<EnemySuicideController>()->Suicide(*hero);
    Level().FinishCharacter(*hero);
    StopRunning();

    RunSeconds(1.5f);
    EXPECT_TRUE(hero->GetHealthComponent()->IsAlive());
    // Surviving is not enough; the finish must also still run to its end.
    EXPECT_TRUE(PlayUntil([] { return Level().CurrentBaseLevelState() == LevelState::FinishedWin; }));
}

TEST_P(EveryFinish, IsWonByAContactCrowdToo) {
    // Swaps the usual crowd for the contact kind, which must happen before the level is loaded.
    AddFile("Levels/Parts/Crowd.prefab", "extends: Levels/Parts/ContactCrowd");
    SetBoss(2, 1);
    BootFinish(GetParam(), "{template: Track/Recruits3, position: [0, 0, 4]}");
    StartRunning();
    ASSERT_TRUE(RunUntilState(LevelState::PreFinish, 5));
    StopRunning();
    // GrowCrowdTo is not used here, so the crowd has grown on the track by touching the recruits.
    EXPECT_EQ(Level().FinishedCharactersCount(), 4);
    EXPECT_TRUE(PlayUntil([] { return Level().CurrentBaseLevelState() == LevelState::FinishedWin; }));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryFinish, testing::Values("Boxing", "Cannon", "Chest"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Finishes, ACrowdThatCrossesTheLineInMidJumpComesDownAndWins) {
    AddFile("Levels/Test.prefab",
            "extends: Levels/ChestLevel\n"
            "set: {Finish: {position: [0, 0, 20]}}\n"
            "children: [{template: Track/Road}, {template: Track/JumpPit, position: [0, 0, 10]}]");
    BootLevel("Levels/Test", LevelTypes::Bonus);
    StartRunning();
    GrowCrowdTo(20);

    EXPECT_TRUE(RunUntilState(LevelState::FinishedWin, LongestFinish));
}

TEST_F(Finishes, MoreFinishersThrowTheBossToAHigherMultiplierWhichIsPaid) {
    // The boss is the same in both fights, so the difference in multiplier comes from the number
    // of finishers.
    SetBoss(66, 2);
    BootFinish("Boxing");
    const float few = Win(45);
    ReplaceLevel();
    const float many = Win(110);
    EXPECT_GT(few, 1);
    EXPECT_GT(many, few + 0.5f);
    // Pays for the second win, whose result is still open; the first level was replaced without
    // collecting.
    ExpectWinPays(many);
}

TEST_F(Finishes, TheThirdLoopsLastBossFallsToAWellKeptCrowdAndNotToAHandful) {
    BootFinish("Boxing");
    // The count is set before the level is replaced, because the new level takes its boss from it.
    // SetBoss is not used, so the shipped balance is what is tested.
    StatisticsManager::Instance().CompletedLevelsCount.Set(74);
    ReplaceLevel();
    Win(180);
    ReplaceLevel();
    CrossLine(40);
    EXPECT_TRUE(PlayUntil([] { return IsCurrent<ResultLoseScreen>(); }));
}

TEST_F(Finishes, MorePowerSendsTheFlierToAHigherMultiplierWhichIsPaid) {
    BootFinish("Cannon");
    // Both flights have 20 finishers and differ only in how far the power bar rises before the
    // shot.
    const float weak = Win(20, 0.5f);
    ReplaceLevel();
    const float strong = Win(20, 0.95f);
    EXPECT_GT(weak, 1);
    EXPECT_GT(strong, weak + 1);
    // Twenty finishers fill a fifth of the fuel bar.
    EXPECT_FLOAT_EQ(FillOf("Fuel/Fill"), 0.2f);
    ExpectWinPays(strong);
}

TEST_F(Finishes, ABossKeepsItsWoundsAfterALostFightAndARestartUntilItIsBeaten) {
    SetBoss(20, 3);
    BootFinish("Boxing");
    CrossLine(5);
    ASSERT_TRUE(PlayUntil([] { return IsCurrent<ResultLoseScreen>(); }));
    // The boss must be hurt but alive, or the restart below would prove nothing about kept wounds.
    const float left = BossHealth();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 20);
    EXPECT_EQ(Time::Scale(), 1);

    // The remaining health has to come from saved data here, and it must match exactly.
    QuitAndRestart();
    OpenMenu();
    EXPECT_EQ(BossHealth(), left);
    CrossLine(30);
    ASSERT_TRUE(RunUntil([] { return IsCurrent<FinishBoxingScreen>(); }));
    EXPECT_EQ(FillOf("Player/Current"), 1);
    // The bar is measured against the full 20 and not against the health left at the start of the
    // fight. With 15 left it would begin at 0.75.
    EXPECT_FLOAT_EQ(FillOf("Boss/Current"), left / 20);

    ASSERT_TRUE(PlayUntil([] { return Level().CurrentBaseLevelState() == LevelState::FinishedWin; }));
    ReplaceLevel();
    // Winning clears the stored wounds, so the next boss starts whole.
    EXPECT_EQ(BossHealth(), 20);
}

TEST_F(Finishes, TheBoxerPunchesOnlyWhileTapsKeepComingAndHarmlessBlowsEndNothing) {
    // Without damage from the boss, the fight cannot be lost, and 100 health keeps it from being
    // won within the test.
    SetBoss(100, 0);
    BootFinish("Boxing");
    CrossLine(1);
    ASSERT_TRUE(RunUntil([] { return IsCurrent<FinishBoxingScreen>(); }));
    // The first round shows that nothing happens without taps. The second shows that the punches
    // started by a tap die down again by themselves.
    for (int round = 0; round < 2; ++round) {
        const float before = BossHealth();
        RunSeconds(2);
        EXPECT_EQ(BossHealth(), before);
        Tap(FingerStart);
        RunSeconds(1);
        EXPECT_LT(BossHealth(), before);
    }
    EXPECT_EQ(Boxing().CurrentState(), FinishBoxingController::FinishState::Fight);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Finishes, AKnockOutWithTheFirstBlowCancelsTheBossAttack) {
    // Half a point of health falls to the first blow, while a single hit from the boss would kill
    // the boxer. Its survival shows that the boss's attack did not go through.
    SetBoss(0.5f, 100);
    BootFinish("Boxing");
    Win(1);
    EXPECT_TRUE(Boxing().TargetCharacter()->GetHealthComponent()->IsAlive());
    EXPECT_FALSE(IsOnScreen("Boss/Current"));
}

TEST_F(Finishes, ABossWithNoHealthIsBeatenAtOnce) {
    // With no health to take away, the fight must still end in a win instead of waiting for a blow
    // that empties it.
    SetBoss(0, 3);
    BootFinish("Boxing");
    EXPECT_GE(Win(2), 1);
}

TEST_F(Finishes, ALevelReplacedDuringALostFightShowsNoResult) {
    SetBoss(100, 100);
    BootFinish("Boxing");
    CrossLine(1);
    // Slow motion marks the moment when the fight is being lost but no result is shown yet, which
    // is when the level is replaced.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }));
    ReplaceLevel();
    // Long enough for a pending result screen to appear if the old level had left one behind.
    RunSeconds(4);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsCurrent<GameScreen>());
}

TEST_F(Finishes, TheBoxerGetsGlovesAndFinerPhysicsAndABossOfAnotherColour) {
    BootFinish("Boxing");
    Assets().Load<RewardSO>("Skins/Colors/Purple").As<ISkinReward>()->Use();
    // Read before the line is crossed, as the boxing match raises the number of solver iterations.
    const int iterationsInTheRun = Physics::SolverIterations();
    CrossLine(3);
    ASSERT_TRUE(RunUntil([] { return IsCurrent<FinishBoxingScreen>(); }));

    const RunningCharacter& boxer = *Boxing().TargetCharacter();
    // Exactly one object in the hand means that a glove is on and none is doubled.
    EXPECT_THAT(boxer.Object().FindDescendant("RightHand")->Children(), testing::SizeIs(1));
    EXPECT_GT(Physics::SolverIterations(), iterationsInTheRun);
    EXPECT_THAT(Boxing().EnemyCharacter()->GetCharacterColorType(),
                testing::AnyOf(CharacterColorType::Red, CharacterColorType::Orange));
}

TEST_F(Finishes, TheBossNeverWearsTheColourThatTheCrowdRunsIn) {
    BootFinish("Boxing");
    for (int level = 0; level < 8; ++level) {
        // A new level draws a new boss colour, so eight rounds make an unlucky match likely to
        // show.
        ReplaceLevel();
        // The default colour chosen over a purple outfit paints the crowd blue, and it runs in purple.
        Assets().Load<RewardSO>("Skins/Sets/King").As<ISkinReward>()->Use();
        ColorSkinResourceHandler::Instance().UseDefault();
        StartRunning();
        // The crowd's colour is read only after the run has begun and a frame has passed, since
        // that is the colour it must differ in.
        RunFrames();
        const CharacterColorType crowd = Crowd().CurrentCharacters().front()->GetCharacterColorType();
        EXPECT_NE(Boxing().EnemyCharacter()->GetCharacterColorType(), crowd) << "level " << level;
        StopRunning();
    }
}

TEST_F(Finishes, MarkersOfSuccessiveChunksNeitherOverlapNorLeaveGaps) {
    BootFinish("Cannon");
    BonusControllerBase& track = *Cannon().GetComponent<BonusControllerBase>();
    const std::size_t firstChunk = track.CreatedBonuses().size();
    track.TryCreateChunk(1000);
    const std::vector<Ref<BonusTarget>>& markers = track.CreatedBonuses();
    // Makes sure that the call really added markers; otherwise the loop would check only the first
    // chunk.
    ASSERT_GT(markers.size(), firstChunk);
    // Compares neighbours over the whole list, so the step from the last marker of one chunk to
    // the first of the next must also be 5.
    for (std::size_t i = 1; i < markers.size(); ++i)
        EXPECT_NEAR(markers[i]->Object().Position().z - markers[i - 1]->Object().Position().z, 5, 0.01f) << i;
}

TEST_F(Finishes, FuelNeverFallsBelowNothing) {
    BootFinish("Cannon");
    CannonFlighterFuelController& fuel = *Cannon().Flighter()->GetCannonFlighterFuelController();
    std::vector<float> levels;
    fuel.OnFuelLevelChanged += Unowned([&levels](float level) { levels.push_back(level); });
    fuel.SetCurrentFuelLevel(0.5f);
    fuel.UseFuel(1);
    // One unit of use takes 0.25, so 9 would ask for 2.25 with only 0.25 left. The level stops at
    // 0, and that value is still announced.
    fuel.UseFuel(9);
    EXPECT_EQ(levels, (std::vector<float>{0.5f, 0.25f, 0}));
}

}  // namespace
}  // namespace throng
