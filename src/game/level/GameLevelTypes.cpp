/*
 * Adds the level's component types to the given registry in a single call, and keeps no state of
 * its own. A new type joins the list below, with its header included above.
 */
#include "game/level/GameLevelTypes.h"

#include "game/level/CorpseKeeper.h"
#include "game/level/FinishTrigger.h"
#include "game/level/LevelBalanceController.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelBoostController.h"
#include "game/level/LevelsManager.h"
#include "game/level/LocationPalette.h"
#include "game/level/ResultController.h"

namespace throng {

void RegisterGameLevelTypes(TypeRegistry& types) {
    types.Add<LevelBase, LevelBalanceController, LevelBoostController, FinishTrigger, LocationPalette, LevelsManager,
              ResultController, CorpseKeeper>();
}

}  // namespace throng
