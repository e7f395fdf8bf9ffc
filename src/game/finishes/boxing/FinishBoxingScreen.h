#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class CharacterHealthBarUi;

/// Shown during the fight: the player's health on the left, the boss's on the right.
class FinishBoxingScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Show() override;

private:
    Ref<CharacterHealthBarUi> _leftHealthBar;
    Ref<CharacterHealthBarUi> _rightHealthBar;
};

}  // namespace throng
