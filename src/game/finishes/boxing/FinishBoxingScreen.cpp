/*
 * Hands the two fighters of the current level's boxing finish to the health bars on each Show,
 * before the base class opens the screen.
 */
#include "game/finishes/boxing/FinishBoxingScreen.h"

#include "game/characters/RunningCharacter.h"
#include "game/finishes/boxing/CharacterHealthBarUi.h"
#include "game/finishes/boxing/FinishBoxingController.h"
#include "game/level/LevelBase.h"

namespace throng {

void FinishBoxingScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("leftHealthBar", _leftHealthBar);
    fields("rightHealthBar", _rightHealthBar);
}

void FinishBoxingScreen::Show() {
    const Ref<LevelBase> level = LevelBase::Current();
    // With no level, or a finish of another kind, the bars keep their former characters and the
    // screen still opens.
    if (const auto boxing = level ? level->FinishController().As<FinishBoxingController>() : nullptr) {
        _leftHealthBar->SetCharacter(boxing->TargetCharacter());
        _rightHealthBar->SetCharacter(boxing->EnemyCharacter());
    }
    ScreenBase::Show();
}

}  // namespace throng
