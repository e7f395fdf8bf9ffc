#include "game/finishes/cannon/CannonFlighterMoveController.h"

#include "framework/input/CommonInputReader.h"

namespace throng {

void CannonFlighterMoveController::Describe(Fields& fields) {
    CharacterMovingController::Describe(fields);
    fields("inputReader", _inputReader);
}

void CannonFlighterMoveController::Initialize() {
    CharacterMovingController::Initialize();
    _inputReader->Initialize();
}

void CannonFlighterMoveController::Dispose() {
    CharacterMovingController::Dispose();
    _inputReader->Dispose();
}

}  // namespace throng
