#pragma once

#include "game/track/TriggerBase.h"

namespace throng {

/// The finish line.
class FinishTrigger : public TriggerBase {
public:
    void PlayerTeamTrigger(RunningCharacter& character) override;
};

}  // namespace throng
