/*
 * Drives the loading sequence of a GameManager from a list of steps to its loaded event, then the
 * lookup of configs. LoadMainScene writes the steps into a settings asset, boots, loads the scene
 * and counts loaded events in _timesLoaded. The tests then advance time or frames and compare that
 * count with the logged lines and errors. The last two boot without the scene and ask the managers
 * directly.
 */
#include "framework/chests/ChestRoomManager.h"
#include "framework/idle/IdleController.h"
#include "framework/retention/characteristics/PlayerCharacteristicsManager.h"
#include "framework/retention/tapidle/IdleProgressionManager.h"
#include "framework/startup/CommonGameConfig.h"
#include "framework/startup/GameManager.h"
#include "framework/startup/PrefabGameInitializeEntity.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using namespace GameLoading;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds up loading until a test sets Ready, which makes the order in which managers are created
// visible.
struct SlowService : SingletonMonoBehaviour<SlowService> {
    Signal Ready;

    Task<> LoadingAwait() override { co_await Ready; }
};

struct QuickService : SingletonMonoBehaviour<QuickService> {};
// Derives from CommonGameConfig so that a lookup by the base class can be told from one by the
// exact class.
struct LocalGameConfig : CommonGameConfig {};

class Startup : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        types.Add<SlowService, QuickService, LocalGameConfig>();
    }

    // The steps are pasted in as the inside of a list, so they are separated by commas and an
    // empty string gives an empty list.
    void LoadMainScene(std::string_view steps) {
        AddFile("Steps.asset", fmt::format("{{type: GameInitializeSettings, initializeEntities: [{}]}}", steps));
        AddFile("Main.scene", R"(
            children:
              - name: GameManager
                components: {GameManager: {isLogAvailable: true, initializeSettings: [Steps]}})");
        Boot();
        Scenes().Load("Main");
        // Subscribed after the scene is loaded but before the test runs a frame. Even an empty
        // list finishes later than this, so the event is not missed.
        FindComponent<GameManager>()->OnLoadedEvent += Unowned([this] { ++_timesLoaded; });
    }

    int _timesLoaded = 0;
};

TEST_F(Startup, StepsWaitForTheirPrerequisitesOnRealTimeAndAreReported) {
    AddFile("Ads.asset", "{type: DummyGameInitializeEntity, name: Ads, weight: 2, dummyDelay: 500}");
    AddFile("Level.asset", "{type: DummyGameInitializeEntity, name: Level, awaitEntities: [Ads]}");
    LoadMainScene("Level, Ads, {type: DummyGameInitializeEntity, name: Common, weight: 0.5}");
    // With game time stopped, the delay of 500 ms can only pass on real time: 0.4 s is too short,
    // 0.7 s in total is enough.
    Time::SetScale(0);
    RunSeconds(0.4f);
    EXPECT_EQ(_timesLoaded, 0);
    // Level sets no weight and counts as 1, so the sum is 1 + 2 + 0.5.
    EXPECT_EQ(GameManager::Instance()->LoadingWeight(), 3.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(_timesLoaded, 1);
    // Steps appear in the order in which they finish, not the order given. Level shows no time of
    // its own because its wait for Ads is not counted.
    EXPECT_THAT(LogLines(), testing::Contains(testing::MatchesRegex("GameLoading: Game Loaded. Time:0.5[0-9]*\n"
                                                                    "Common.\tWeight:0.5. Time: 0.00000\n"
                                                                    "Ads.\tWeight:2. Time: 0.5[0-9]{4}\n"
                                                                    "Level.\tWeight:1. Time: 0.00000\n")));
}

TEST_F(Startup, WhoeverTakesTheManagerAtItsStartAlsoStartsItsSteps) {
    LoadMainScene("{type: DummyGameInitializeEntity, name: Only}");
    // With a handler that fetches the manager during the start event, loading does not begin by
    // itself, so two frames pass without a loaded event.
    GameManager::OnStartEvent() += Unowned([] { GameManager::Instance()->DummyCall(); });
    RunFrames(2);
    EXPECT_EQ(_timesLoaded, 0);

    std::string finished;
    // The step completes inside this call, with no further frame, and the callback receives it
    // before the count is checked.
    GameManager::Instance()->StartLoading(
        Unowned([&](GameInitializeEntityBase& step) { finished += step.LoadingInfo(); }));
    EXPECT_EQ(finished, "Only");
    EXPECT_EQ(_timesLoaded, 1);
}

TEST_F(Startup, AnEmptyListFinishesAtOnce) {
    LoadMainScene("");
    RunFrames();
    EXPECT_EQ(_timesLoaded, 1);
}

TEST_F(Startup, ATemplatesManagersAreMadeReadyOneAfterTheOther) {
    AddFile("Managers.prefab",
            "{components: {SlowService: {}}, children: [{name: Q, components: {QuickService: {}}}]}");
    LoadMainScene("{type: AssetGameInitializeEntity, asset: Managers, initializeEntitySearchType: Child}");
    ASSERT_TRUE(RunUntil(&SlowService::HasInstance));
    RunFrames(5);
    // SlowService sits on the template's root and QuickService on its child. The child's manager
    // does not exist while the root's is still waiting for Ready.
    EXPECT_FALSE(QuickService::HasInstance());

    SlowService::Instance()->Ready.Set();
    ASSERT_TRUE(RunUntil([&] { return _timesLoaded == 1; }));
    // The name Q shows that the instance came from the template's child and was not made on
    // demand.
    EXPECT_EQ(QuickService::Instance()->Name(), "Q");
    // A part of the name is enough, but the type of the step has to match as well.
    EXPECT_TRUE(GameManager::Instance()->HasInitializeEntity<AssetGameInitializeEntity>("Manag"));
    EXPECT_FALSE(GameManager::Instance()->HasInitializeEntity<PrefabGameInitializeEntity>("Manag"));
}

TEST_F(Startup, FaultyTemplatesAreReportedAndLoadingGoesOn) {
    AddFile("Bare.prefab", "layer: Default");
    AddFile("Quick.prefab", "components: {QuickService: {}}");
    LoadMainScene("{type: PrefabGameInitializeEntity, prefab: {template: Bare}},"
                  "{type: PrefabGameInitializeEntity, prefab: {template: Bare}, initializeEntitySearchType: Child},"
                  "{type: PrefabGameInitializeEntity, prefab: {template: Quick}}");
    // Fetching the service creates it before the steps run, so the third step finds its manager
    // already there.
    QuickService::Instance()->DummyCall();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Prefab Bare should have"), HasSubstr("In prefab Bare not found"),
                                          "Quick entities already created."));
    // All three steps log an error and still count as finished, so loading completes.
    EXPECT_EQ(_timesLoaded, 1);
}

TEST_F(Startup, AStepThatCannotWorkSaysSoAndNeverFinishes) {
    AddFile("Blank.asset", "type: AssetGameInitializeEntity");
    LoadMainScene("Blank, {type: PrefabGameInitializeEntity}");
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Asset is empty in Blank", testing::_));
    // A step with nothing to load stays unfinished after its error, which holds back the loaded
    // event.
    EXPECT_EQ(_timesLoaded, 0);
}

TEST_F(Startup, ConfigsAreFoundByExactClassAndAPartOfTheirName) {
    AddConfig("SoundMusic", "type: LocalGameConfig");
    AddConfig("SoundSfx", "type: LocalGameConfig");
    Boot();
    const Ref<GameManager> manager = GameManager::Instance();
    EXPECT_EQ(manager->GetConfig<LocalGameConfig>("Sfx")->Name(), "SoundSfx");
    // The match is case sensitive. Without a hit the first config of that class is returned, and
    // no error is logged.
    EXPECT_EQ(manager->GetConfig<LocalGameConfig>("sfx")->Name(), "SoundMusic");
    EXPECT_EQ(manager->GetConfig<LocalGameConfig>()->Name(), "SoundMusic");
    // The two LocalGameConfig assets do not count for their base class, so this gives null and one
    // error.
    EXPECT_FALSE(manager->GetConfig<CommonGameConfig>());
    EXPECT_THAT(TakeErrors(), ElementsAre("Config not found CommonGameConfig"));
}

TEST_F(Startup, ManagersWithoutTheirConfigSaySoAndOfferNothing) {
    Boot();
    // The calls return empty or zero results instead of failing. The order of the errors below
    // depends on which manager is touched first, so moving these lines changes the expected list.
    EXPECT_TRUE(IdleController::Instance().IdleCards().empty());
    EXPECT_EQ(Idle::IdleProgressionManager::Instance().GetProgressValue(Idle::IdleProgressionType::PassiveIncome), 0);
    PlayerCharacteristicsManager::Instance().DummyCall();
    EXPECT_FALSE(ChestRoomManager::Instance().CanShowScreen());
    // The currencies and the ads, which the idle managers touch, do without theirs.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Config not found IdleConfig", "Config not found CurrencyDataConfig",
                            "Config not found IdleProgressionConfig", "Config not found AdvertisementManagerConfig",
                            "Config not found PlayerCharacteristicsConfig", "Config not found ChestRoomSettings"));
}

}  // namespace

}  // namespace throng
