#pragma once

#include "playtest/player/route/Lookout.h"
#include "playtest/player/route/Route.h"

namespace throng {

class LevelBase;
class Thumb;

/// Steers the crowd of one level along routes that it keeps planning anew.
class Driver {
public:
    /// Every frame, also while the thumb is busy with something else.
    void Watch(const LevelBase& level);
    void Drive(const LevelBase& level, Thumb& thumb, bool seeksRuin);
    /// Heads for that place across the track, whatever lies there.
    void Steer(const LevelBase& level, Thumb& thumb, float x);

private:
    Lookout _lookout;
    Route _route;
    int _routeFrame = 0;
    int _waitedFrames = 0;  ///< Rises while the crowd waits and falls while it runs.
    int _regripFramesLeft = 0;
};

}  // namespace throng
