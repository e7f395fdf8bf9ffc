/*
 * Adds the UI components for levels, location rows and tutorials to a type registry in a single
 * call.
 */
#include "framework/ui/level/LevelUiTypes.h"

#include "framework/ui/level/CommonLevelInfoUiController.h"
#include "framework/ui/level/CommonLocationProgressUiController.h"
#include "framework/ui/level/CommonLocationProgressUiElement.h"
#include "framework/ui/level/CommonLocationUiSideElements.h"
#include "framework/ui/level/CommonTutorualUiComponents.h"
#include "framework/ui/level/LevelNumberUiElements.h"

namespace throng {

void RegisterLevelUiTypes(TypeRegistry& types) {
    // LevelNumberUiElementBase is left out: its Index is pure virtual, so no object of exactly
    // that class can exist, and its two subclasses stand here instead.
    types.Add<CompletedLevelsNumberUiElement, LevelIndexUiElement, CommonLocationUiSideElement,
              CommonLocationImageUiElement, CommonLocationUiSideLevelNumber, CommonLocationProgressUiElementBase,
              CommonLocationProgressUiElement, CommonLocationProgressUiController, LevelTypeUiInfo, LevelGameModeUiInfo,
              LevelTutorialInfoUiInfo, CommonLevelInfoUiController, CommonTutorualUiComponentBase,
              CommonLevelTutorualUiComponent>();
}

}  // namespace throng
