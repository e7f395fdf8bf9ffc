#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class CannonFlighterCharacter;

struct CannonTargetingScreenShowInfo : ScreenBaseShowInfo {
    /// Gets the power that the player chose, from 0 to 1.
    Action<float> CompleteCallback;
};

/// Shown while the player picks the power of the shot.
class CannonTargetingScreen : public ScreenBase {};

struct CannonFlighterScreenShowInfo : ScreenBaseShowInfo {
    Ref<CannonFlighterCharacter> Character;
};

/// Shown during the flight.
class CannonFlighterScreen : public ScreenBase {};

}  // namespace throng
