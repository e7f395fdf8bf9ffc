/*
 * Adds the HUD's component classes to the type registry that the caller passes in.
 */
#include "game/hud/HudTypes.h"

#include "game/hud/ColorSwitchUiComponent.h"
#include "game/hud/CrowdCounter.h"
#include "game/hud/CrowdRecruitCountElement.h"
#include "game/hud/GameInfoTextUiController.h"
#include "game/hud/LevelInfoUiController.h"
#include "game/hud/LevelProgressUiController.h"
#include "game/hud/MovingTutorialUiController.h"
#include "game/hud/ReadableLabel.h"

namespace throng {

// Only the components are listed. Nested records such as TextInfo and SwitchColorSaveInfo have a
// Describe of their own but no entry here.
void RegisterHudTypes(TypeRegistry& types) {
    types.Add<CrowdCounter, CrowdRecruitCountElement, LevelProgressUiController, LevelInfoUiController,
              GameInfoTextUiController, MovingTutorialUiController>();
    types.Add<ColorSwitchUiComponent, ReadableLabel>();
}

}  // namespace throng
