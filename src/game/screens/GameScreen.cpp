/*
 * Answers whether the menu can take a touch now. The screen is tested for null before its show is
 * asked about, since another screen may be current.
 */
#include "game/screens/GameScreen.h"

#include "framework/levels/state/GameStateManager.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

bool GameScreen::IsMenuReady() {
    const Ref<ScreensManager> screens = ScreensManager::Instance();
    const Ref<GameScreen> menu = screens->GetCurrentScreen<GameScreen>();
    return GameStateManager::Instance()->GetGameState() == GameState::Menu && menu && menu->IsShowFinished() &&
           !screens->IsUiBlocked();
}

}  // namespace throng
