/*
 * Keeps the fuel level at zero or above, tells listeners of each new level and shrinks the fuel's
 * visual once.
 */
#include "game/finishes/cannon/CannonFlighterFuelController.h"

#include "engine/tween/Tweens.h"

namespace throng {

void CannonFlighterFuelController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("fuelDecreaseScreed", _fuelDecreaseScreed);
    fields("fuelDependencyPoint", _fuelDependencyPoint);
    fields("dependencyPointDecreaseDuration", _dependencyPointDecreaseDuration);
}

void CannonFlighterFuelController::SetCurrentFuelLevel(float level) {
    _currentFuelLevel = std::max(level, 0.0f);
    // Only a level below zero counts as run out: 0.1 less 0.3 gives -0.2, stored as 0, while
    // exactly 0 starts no shrinking.
    if (level < 0 && !std::exchange(_hasRunOut, true) && _fuelDependencyPoint)
        Tweens::Scale(_fuelDependencyPoint, 0.0f, _dependencyPointDecreaseDuration);
    OnFuelLevelChanged.Raise(_currentFuelLevel);
}

}  // namespace throng
