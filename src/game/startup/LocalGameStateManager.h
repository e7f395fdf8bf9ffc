#pragma once

#include "framework/levels/state/GameStateManager.h"

namespace throng {

/// The game's transitions: the menu shows the game screen, and leaving it for the run starts the level.
class LocalGameStateManager : public GameStateManager {
public:
    void Initialize() override;

private:
    void ToMenuAwake() { SetFirstShow(); }
    void SetFirstShow();
    void StartLevel();
};

}  // namespace throng
