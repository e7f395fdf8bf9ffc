/*
 * Adds the game's own startup classes to a type registry, with the marketing builder in a call of
 * its own.
 */
#include "game/startup/GameStartupTypes.h"

#include "game/startup/LocalGameInitializeEntity.h"
#include "game/startup/LocalGameStateManager.h"
#include "game/startup/LocalManagers.h"
#include "game/startup/LocalMarketingBuilder.h"

namespace throng {

void RegisterGameStartupTypes(TypeRegistry& types) {
    types.Add<LocalGameInitializeEntity, LocalGameStateManager, LocalGameContainer>();
    types.Add<LocalMarketingBuilder>();
}

}  // namespace throng
