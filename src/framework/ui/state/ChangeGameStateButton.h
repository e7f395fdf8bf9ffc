#pragma once

#include "framework/levels/state/GameStateManager.h"
#include "framework/ui/buttons/ButtonBase.h"

namespace throng {

/// A button that puts the game into a state.
class ChangeGameStateButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    void Click() override;
    GameState SwitchState() const { return _switchState; }

private:
    GameState _switchState = GameState::None;
};

}  // namespace throng
