#pragma once

#include "game/characters/CharacterMovingController.h"

namespace throng {

class CommonInputReader;

/// The flier's mover. It holds the flight's touch area for as long as it lives, but a flight cannot be steered.
class CannonFlighterMoveController : public CharacterMovingController {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

private:
    Ref<CommonInputReader> _inputReader;
};

}  // namespace throng
