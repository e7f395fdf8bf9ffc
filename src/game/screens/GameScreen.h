#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

struct GameScreeenShowInfo : ScreenBaseShowInfo {
    bool IsFirstShow = false;
};

/// The screen of both the menu and the run. Its parts follow the game state by themselves.
class GameScreen : public ScreenBase {};

}  // namespace throng
