/*
 * Adds the two level crowd controllers to the type registry that the caller passes in.
 */
#include "game/crowd/CrowdTypes.h"

#include "game/crowd/LevelCrowdController.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"

namespace throng {

void RegisterCrowdTypes(TypeRegistry& types) {
    types.Add<LevelMultiplicatorCrowdController, LevelCrowdController>();
}

}  // namespace throng
