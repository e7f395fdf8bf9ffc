/*
 * Copies the title and the bonus mark from the current level at each Show, and does not follow
 * later changes.
 */
#include "game/hud/LevelInfoUiController.h"

#include "engine/canvas/graphics/Text.h"
#include "game/level/LevelBase.h"

namespace throng {

void LevelInfoUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("levelText", _levelText);
    fields("bonusLevelSwitchable", _bonusLevelSwitchable);
}

void LevelInfoUiController::Show() {
    // The level is dereferenced at once, so one must be current before Show.
    const LevelBase& level = *LevelBase::Current();
    _levelText->SetText(level.LevelText());
    _bonusLevelSwitchable.SwitchActivity(level.IsBonusLevel());
}

}  // namespace throng
