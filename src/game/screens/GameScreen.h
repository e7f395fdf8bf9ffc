#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

struct GameScreeenShowInfo : ScreenBaseShowInfo {
    bool IsFirstShow = false;
};

/// The screen of both the menu and the run. Its parts follow the game state by themselves.
class GameScreen : public ScreenBase {
public:
    /// Whether the menu is the current screen, has played its show to the end and the interface is free: a touch that
    /// comes sooner was meant for the screen before.
    static bool IsMenuReady();
};

}  // namespace throng
