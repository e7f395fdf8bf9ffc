#include "game/finishes/FinishesTypes.h"

#include "game/finishes/DummyFinishController.h"
#include "game/finishes/FinishUnionController.h"
#include "game/finishes/bonus/BonusControllerBase.h"
#include "game/finishes/bonus/BonusTarget.h"
#include "game/finishes/bonus/FinishBonusChunk.h"

namespace throng {

void RegisterFinishesTypes(TypeRegistry& types) {
    types.Add<DummyFinishController, FinishUnionController, BonusControllerBase, DummyBonusController,
              ChestBonusController, BonusTarget, FinishBonusChunk>();
}

}  // namespace throng
