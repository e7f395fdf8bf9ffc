/*
 * Exercises GameStateManager and a scene part that appears only in one game state. The fixture
 * adds a Stall prefab tied to the Shop state, with its child Stage as both the object shown and
 * the camera target. The tests change states through States(), run frames where showing takes
 * time, and check the listeners, the stage and the camera.
 */
#include "LevelsFixture.h"
#include "framework/camera/CameraController.h"
#include "framework/levels/state/GameStateEntity.h"

namespace throng {

namespace {

using testing::ElementsAre;

// A concrete part with no behaviour of its own. It gives the GameStateEntity template a type that
// the prefab can name, once RegisterTypes has added it.
struct Stall : GameStateEntity<Stall> {};

class GameStates : public LevelsFixture {
protected:
    GameStates() {
        AddFile("Prefabs/Stall.prefab", R"(
            components: {Stall: {gameState: Shop, stateObject: Stage, cameraPoint: Stage, cameraType: Shop}}
            children: [{name: Stage}]
            )");
        Boot();
    }

    void RegisterTypes(TypeRegistry& types) override {
        LevelsFixture::RegisterTypes(types);
        types.Add<Stall>();
    }

    static GameStateManager& States() { return *GameStateManager::Instance(); }
};

TEST_F(GameStates, TheFirstTransitionOfAPairRunsBeforeTheListenersHear) {
    std::vector<std::string> heard;
    // Both registrations cover the change from None to Menu, and only the earlier one may run.
    // Setting Menu a second time is no change, so nothing more is heard.
    States().RegisterState(GameState::Menu, {GameState::None, GameState::Finish},
                           Unowned([&] { heard.push_back("first"); }));
    States().RegisterState(GameState::Menu, GameState::None, Unowned([&] { heard.push_back("second"); }));
    States().OnGameStateChanged += Unowned([&](GameState state) { heard.push_back(EnumName(state)); });

    States().SetGameState(GameState::Menu);
    States().SetGameState(GameState::Menu);

    EXPECT_THAT(heard, ElementsAre("first", "Menu"));
}

TEST_F(GameStates, APartBorrowsTheCameraButNotForAStateThatWasLeftAtOnce) {
    Levels().CreateLevel();
    const Ref<CameraController> camera = Levels().CurrentLevel()->GetCameraController();
    const Ref<SceneObject> crowd = CreateObject("Crowd");
    const Ref<SceneObject> stage = Stall::Instance()->Object().Find("Stage");
    camera->SetCurrentTarget(crowd);

    States().SetGameState(GameState::Shop);
    // Shop is left before a frame has run, so the stage must still be hidden two frames later.
    States().SetGameState(GameState::Menu);
    RunFrames(2);
    EXPECT_FALSE(stage->IsActive());

    for (const GameState state : {GameState::Shop, GameState::Menu, GameState::Shop})
        States().SetGameState(state);
    RunFrames(2);
    EXPECT_TRUE(stage->IsActive());
    EXPECT_EQ(camera->CurrentTarget(), stage);

    // Leaving the state takes effect without running a frame: the stage is hidden and the camera
    // gets back the target it had before Shop.
    States().SetGameState(GameState::Menu);
    EXPECT_FALSE(stage->IsActive());
    EXPECT_EQ(camera->CurrentTarget(), crowd);
}

TEST_F(GameStates, APartIsNotShownWhenAnEarlierListenerTurnsTheGameAway) {
    // This subscription is made before the test asks for the Stall, so that it hears the change
    // first. It sets Menu from inside the Shop notification; its own repeat call on Menu changes
    // nothing, which ends the recursion.
    States().OnGameStateChanged += Unowned([] { States().SetGameState(GameState::Menu); });
    const Ref<Stall> stall = Stall::Instance();

    States().SetGameState(GameState::Shop);
    RunFrames(2);

    EXPECT_FALSE(stall->IsShown());
}

}  // namespace

}  // namespace throng
