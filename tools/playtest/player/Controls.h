#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace throng {

/// A button or switch that a touch would reach and work.
struct Control {
    std::string Name;
    Vector2 TouchPoint;
};

std::vector<Control> ReachableControls();
/// The one that leads on towards the next run, without paying for anything or watching a video.
std::optional<Control> WayOnward(const std::vector<Control>& controls);
/// Whether a finger that came down there would run the crowd.
bool CanSteerFrom(Vector2 point);

}  // namespace throng
