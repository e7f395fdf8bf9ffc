/*
 * Start subscribes to the current level's disposal and then runs Begin; the disposal unsubscribes
 * and then runs End.
 */
#include "game/track/LevelBoundComponent.h"

#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"

namespace throng {

void LevelBoundComponent::Start() {
    _level = CommonLevelsManager::Instance()->CurrentLevel();
    if (_level)
        _level->OnLevelDisposed += Bind(this, &LevelBoundComponent::OnLevelDisposed);
    // Runs even without a current level, but then no disposal leads to End.
    Begin();
}

void LevelBoundComponent::OnLevelDisposed() {
    _level->OnLevelDisposed -= Bind(this, &LevelBoundComponent::OnLevelDisposed);
    End();
}

}  // namespace throng
