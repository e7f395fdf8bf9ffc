/*
 * Ties the growth of the bonus track to the flight: each move that the flier's mover reports
 * passes its z to TryCreateChunk. Dispose reaches the mover through the cannon controller again,
 * so the flier must still be there at that point.
 */
#include "game/finishes/cannon/CannonBonusController.h"

#include "game/characters/CharacterMovingController.h"
#include "game/finishes/cannon/CannonFlighterCharacter.h"
#include "game/finishes/cannon/FinishCannon.h"
#include "game/finishes/cannon/FinishCannonController.h"

namespace throng {

void CannonBonusController::Describe(Fields& fields) {
    BonusControllerBase::Describe(fields);
    fields("cannonController", _cannonController);
}

void CannonBonusController::Initialize() {
    BonusControllerBase::Initialize();
    _cannonController->Flighter()->GetCharacterMovingController()->OnMoving.AddUnique(
        Bind(this, &CannonBonusController::OnFlighterMoving));
    // The first request uses the cannon's own z and does not wait for a move.
    TryCreateChunk(_cannonController->GetFinishCannon()->Object().Position().z);
}

void CannonBonusController::Dispose() {
    _cannonController->Flighter()->GetCharacterMovingController()->OnMoving.RemoveOwner(*this);
}

}  // namespace throng
