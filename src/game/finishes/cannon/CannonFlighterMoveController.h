#pragma once

#include "framework/core/time/Timer.h"
#include "game/characters/CharacterMovingController.h"

namespace throng {

class CommonInputReader;

/// The flier's mover. It holds the flight's touch area for as long as it lives, but a flight cannot be steered.
class CannonFlighterMoveController : public CharacterMovingController {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void AddForce(Vector3 force) override;

private:
    Ref<CommonInputReader> _inputReader;
    float _delayToUseFuel = 0;

    std::optional<CustomUpdate::Timer> _delayUseFuelTimer;  ///< Runs from the shot until fuel could be burnt.
};

}  // namespace throng
