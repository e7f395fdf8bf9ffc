#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace throng {

/// What a player would make of an object.
struct Sighting {
    bool IsVisible = false;
    Vector2 TouchPoint;
    std::string Obstacle;  ///< Why a touch there would not reach it.

    bool IsReachable() const { return Obstacle.empty(); }
};

/// Looks in the interface, by a name or the end of a path, and then in the world, by name. An active object of the
/// world counts as visible unless it has renderers and no camera sees any of them.
Sighting LookFor(std::string_view objectName);

}  // namespace throng
