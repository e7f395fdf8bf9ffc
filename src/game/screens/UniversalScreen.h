#pragma once

#include "framework/economy/panels/CommonUniversalScreen.h"

namespace throng {

/// The overlay with the balances. The keys show only during a run.
class UniversalScreen : public CommonUniversalScreen {
protected:
    void GameStateChanged(GameState newState) override;
};

}  // namespace throng
