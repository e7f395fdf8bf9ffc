/*
 * Hands its configured mode to the current formation crowd when a player's character enters, and
 * does nothing when there is no such crowd.
 */
#include "game/track/triggers/FightCameraTrigger.h"

#include "game/crowd/LevelMultiplicatorCrowdController.h"

namespace throng {

void FightCameraTrigger::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("isActivateFightCameraMode", _isActivateFightCameraMode);
}

void FightCameraTrigger::PlayerTeamTrigger(RunningCharacter&) {
    if (const auto crowd = LevelMultiplicatorCrowdController::Current())
        crowd->SetFightMode(_isActivateFightCameraMode);
}

}  // namespace throng
