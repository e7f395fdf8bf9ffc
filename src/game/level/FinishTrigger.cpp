/*
 * Hands a player-team character to the current level once the base trigger has handled it.
 */
#include "game/level/FinishTrigger.h"

#include "game/level/LevelBase.h"

namespace throng {

void FinishTrigger::PlayerTeamTrigger(RunningCharacter& character) {
    TriggerBase::PlayerTeamTrigger(character);
    LevelBase::Current()->FinishCharacter(character);
}

}  // namespace throng
