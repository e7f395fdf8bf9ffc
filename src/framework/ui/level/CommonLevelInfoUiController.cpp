/*
 * Switches UI elements by comparing the current level's type, game mode or tutorial type with a
 * configured text. Show goes through the infos in list order; each makes its own comparison and
 * passes the result to Apply, which drives the element. The level is looked up again at each
 * refresh, so a new level is taken into account the next time the screen shows.
 */
#include "framework/ui/level/CommonLevelInfoUiController.h"

#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

namespace {

const CommonLevel& CurrentLevel() {
    // Needs a current level to exist, as the result is dereferenced at once.
    return *CommonLevelsManager::Instance()->CurrentLevel();
}

}  // namespace

void LevelInfoUiInfoBase::Describe(Fields& fields) {
    fields("isInvert", IsInvert);
    fields("switchableUiElement", SwitchableUiElement);
}

void LevelInfoUiInfoBase::Apply(bool result) const {
    // The inequality flips the result only when IsInvert is set: a match then gives false, and a
    // mismatch true.
    SwitchableUiElement->SwitchActivity(result != IsInvert);
}

void LevelTypeUiInfo::Describe(Fields& fields) {
    LevelInfoUiInfoBase::Describe(fields);
    fields("levelType", LevelType);
}

void LevelTypeUiInfo::Refresh() {
    Apply(CurrentLevel().LevelType() == LevelType);
}

void LevelGameModeUiInfo::Describe(Fields& fields) {
    LevelInfoUiInfoBase::Describe(fields);
    fields("gameMode", GameMode);
}

void LevelGameModeUiInfo::Refresh() {
    Apply(CurrentLevel().LevelGameMode() == GameMode);
}

void LevelTutorialInfoUiInfo::Describe(Fields& fields) {
    LevelInfoUiInfoBase::Describe(fields);
    fields("tutorialType", TutorialType);
}

void LevelTutorialInfoUiInfo::Refresh() {
    Apply(CurrentLevel().TutorialType() == TutorialType);
}

void CommonLevelInfoUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("infos", _infos);
}

void CommonLevelInfoUiController::Show() {
    // If two infos share an element, the later one in the list decides its state.
    for (const auto& info : _infos)
        info->Refresh();
}

}  // namespace throng
