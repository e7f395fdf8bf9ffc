/*
 * Brings the shipped game to its menu or into a run, for tests that play it. BootToMenu boots and
 * then calls OpenMenu; after a restart, OpenMenu alone is enough, and StartRun goes on from the
 * menu.
 */
#pragma once

#include "engine/scene/SceneManager.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/GameTypes.h"
#include "game/level/LevelBase.h"
#include "game/screens/GameScreen.h"
#include "support/CanvasTouch.h"
#include "support/FrameworkTest.h"

namespace throng {

/// The shipped game, opened at its main scene.
class MainSceneTest : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        RegisterGameTypes(types);
    }

    void BootToMenu() {
        // Must come before Boot, which picks its asset folders by this flag.
        UseShippedAssets();
        Boot();
        OpenMenu();
    }

    /// For after a restart.
    void OpenMenu() {
        ASSERT_TRUE(Scenes().Load("Scenes/Main"));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return IsOnScreen("SwipeHint/Caption"); }));
    }

    void StartRun() {
        // The hint can be visible before the menu takes touches, so this waits separately before
        // it taps.
        ASSERT_TRUE(RunUntil(&GameScreen::IsMenuReady));
        Tap({540, 900});
        ASSERT_EQ(GameStateManager::Instance()->GetGameState(), GameState::Game);
    }

    template <class Screen>
    static bool IsCurrent() {
        return bool(ScreensManager::Instance()->GetCurrentScreen<Screen>());
    }
};

}  // namespace throng
