/*
 * Registers the components of the finishes with the type registry, in one call that covers the
 * shared bonus track, the chest, the boxing and the cannon finishes. The includes are there
 * because the types are passed as template arguments, so a new finish component needs both its
 * header above and its name in a list below.
 */
#include "game/finishes/FinishesTypes.h"

#include "game/finishes/ChestFinishController.h"
#include "game/finishes/DummyFinishController.h"
#include "game/finishes/FinishUnionController.h"
#include "game/finishes/bonus/BonusControllerBase.h"
#include "game/finishes/bonus/BonusTarget.h"
#include "game/finishes/bonus/ColoredBonusTarget.h"
#include "game/finishes/bonus/FinishBonusChunk.h"
#include "game/finishes/boxing/BoxingBonusController.h"
#include "game/finishes/boxing/CharacterHealthBarUi.h"
#include "game/finishes/boxing/FinishBoxingController.h"
#include "game/finishes/boxing/FinishBoxingScreen.h"
#include "game/finishes/cannon/CannonBonusController.h"
#include "game/finishes/cannon/CannonFlighterCharacter.h"
#include "game/finishes/cannon/CannonFlighterFuelController.h"
#include "game/finishes/cannon/CannonFlighterFuelUiController.h"
#include "game/finishes/cannon/CannonFlighterMoveController.h"
#include "game/finishes/cannon/CannonScreens.h"
#include "game/finishes/cannon/CannonTargetingPowerUiController.h"
#include "game/finishes/cannon/FinishCannon.h"
#include "game/finishes/cannon/FinishCannonController.h"

namespace throng {

// Some types have no header of their own in the includes: BonusControllerBase.h also declares
// DummyBonusController and ChestBonusController, and ColoredBonusTarget.h also declares
// RainbowBonusTarget.
void RegisterFinishesTypes(TypeRegistry& types) {
    types.Add<DummyFinishController, FinishUnionController, BonusControllerBase, DummyBonusController,
              ChestBonusController, BonusTarget, FinishBonusChunk>();
    types.Add<ColoredBonusTarget, RainbowBonusTarget, ChestFinishController>();
    types.Add<FinishBoxingController, BoxingBonusController, FinishBoxingScreen, CharacterHealthBarUi>();
    types.Add<FinishCannonController, CannonBonusController, FinishCannon, CannonFlighterCharacter,
              CannonFlighterFuelController, CannonFlighterMoveController, CannonTargetingScreen,
              CannonTargetingPowerUiController, CannonFlighterScreen, CannonFlighterFuelUiController>();
}

}  // namespace throng
