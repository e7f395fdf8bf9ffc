/*
 * Adds two things to the base mover: an input reader that is set up and disposed of along with it,
 * and a timer that starts with each push.
 */
#include "game/finishes/cannon/CannonFlighterMoveController.h"

#include "framework/input/CommonInputReader.h"

namespace throng {

void CannonFlighterMoveController::Describe(Fields& fields) {
    CharacterMovingController::Describe(fields);
    fields("inputReader", _inputReader);
    fields("delayToUseFuel", _delayToUseFuel);
}

void CannonFlighterMoveController::Initialize() {
    CharacterMovingController::Initialize();
    _inputReader->Initialize();
}

void CannonFlighterMoveController::Dispose() {
    CharacterMovingController::Dispose();
    _inputReader->Dispose();
    _delayUseFuelTimer.reset();
}

void CannonFlighterMoveController::AddForce(Vector3 force) {
    CharacterMovingController::AddForce(force);
    // Replaces any earlier timer, so a second push starts the delay afresh.
    _delayUseFuelTimer.emplace(_delayToUseFuel).Start();
}

}  // namespace throng
