#pragma once

#include "game/track/TriggerBase.h"

namespace throng {

/// Switches a formation crowd's camera to the fight view or back, silently and for every member that enters.
class FightCameraTrigger : public TriggerBase {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;

private:
    bool _isActivateFightCameraMode = true;
};

}  // namespace throng
