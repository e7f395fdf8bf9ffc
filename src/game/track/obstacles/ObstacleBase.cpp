/*
 * Guards activation with a flag that the base Activate sets, so overrides must call it to stay
 * one-shot.
 */
#include "game/track/obstacles/ObstacleBase.h"

namespace throng {

void ObstacleBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isActive", _isActive);
}

void ObstacleBase::TryActivate() {
    if (!_isActive)
        Activate();
}

}  // namespace throng
