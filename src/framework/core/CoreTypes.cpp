/*
 * Adds the framework's main behaviour, delay manager and pooling types to the registry passed in.
 */
#include "framework/core/CoreTypes.h"

#include "framework/core/pools/PoolManager.h"
#include "framework/core/time/DelayManager.h"
#include "framework/core/time/MainGameMonoBehavour.h"

namespace throng {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<MainGameMonoBehavour, DelayManager, PoolManager, GameObjectsPool>();
}

}  // namespace throng
