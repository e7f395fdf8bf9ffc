/*
 * Adds the classes that start the game to a caller's TypeRegistry, in two calls of a template that
 * takes the classes as its arguments.
 */
#include "framework/startup/StartupTypes.h"

#include "framework/startup/CommonGameConfig.h"
#include "framework/startup/DummyGameInitializeEntity.h"
#include "framework/startup/GameManager.h"
#include "framework/startup/PrefabGameInitializeEntity.h"

namespace throng {

void RegisterStartupTypes(TypeRegistry& types) {
    using namespace GameLoading;
    // The using directive above lets names from GameLoading stand unqualified, and its reach ends
    // with this function.
    types.Add<GameManager, CommonGameConfig, GameInitializeSettings>();
    types.Add<DummyGameInitializeEntity, PrefabGameInitializeEntity, AssetGameInitializeEntity>();
}

}  // namespace throng
