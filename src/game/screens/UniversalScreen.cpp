/*
 * Shows the key panel when the state becomes Game and hides it on a change to another state.
 */
#include "game/screens/UniversalScreen.h"

#include "framework/economy/rewards/RewardSO.h"
#include "framework/levels/state/GameStateManager.h"

namespace throng {

void UniversalScreen::GameStateChanged(GameState newState) {
    CommonUniversalScreen::GameStateChanged(newState);
    SwitchPanelActivity(RewardTypes::Key, newState == GameState::Game);
}

}  // namespace throng
