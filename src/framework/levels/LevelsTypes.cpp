/*
 * Adds the level system's components and data records to a type registry in one call. The types
 * are template arguments, so their headers are included above.
 */
#include "framework/levels/LevelsTypes.h"

#include "framework/levels/CameraUtils.h"
#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelChildLoader.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/Sound3dSfxSource.h"
#include "framework/levels/TextsSettings.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/levels/statistics/CompletedLevelsCondition.h"
#include "framework/levels/time/TimeScaleHandler.h"

namespace throng {

// CommonChildPrefabInfo and DefaultChildPrefabInfo are both listed: registering the base does not
// name the derived record. CommonLevelInfoImpl is abstract and is not among them.
void RegisterLevelsTypes(TypeRegistry& types) {
    types.Add<CommonLevel, CommonLevelsManager, CommonLevelChildLoader, ChildPrefabEntity, CommonChildPrefabInfo,
              DefaultChildPrefabInfo, CommonLocationsSettings, TextsSettings, GameContainer, GameStateManager,
              LookAtCameraObject, TimeScaleHandler, RigidbodyTimeScaleHandler>();
    types.Add<CompletedLevelsCondition, Sound3dSfxSource>();
}

}  // namespace throng
