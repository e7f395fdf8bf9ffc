/*
 * Ties the game's state changes to actions: each way into the menu ends in showing the game
 * screen, and the step from menu to game starts the level.
 */
#include "game/startup/LocalGameStateManager.h"

#include "framework/ui/screens/ScreensManager.h"
#include "game/level/LevelsManager.h"
#include "game/screens/GameScreen.h"

namespace throng {

void LocalGameStateManager::Initialize() {
    GameStateManager::Initialize();
    using enum GameState;
    RegisterState(Menu, None, Bind(this, &LocalGameStateManager::ToMenuAwake));
    RegisterState(Menu, {Shop, Guns, LevelsScreen, Finish, Game, Revive},
                  Bind(this, &LocalGameStateManager::SetFirstShow));
    RegisterState(Game, Menu, Bind(this, &LocalGameStateManager::StartLevel));
}

void LocalGameStateManager::SetFirstShow() {
    const auto info = std::make_shared<GameScreeenShowInfo>();
    // Set on a return from the shop or a finished run as well, since both menu transitions end
    // here.
    info->IsFirstShow = true;
    ScreensManager::Instance()->ShowScreen<GameScreen>(info);
}

void LocalGameStateManager::StartLevel() {
    LevelsManager::Instance()->StartLevel();
}

}  // namespace throng
