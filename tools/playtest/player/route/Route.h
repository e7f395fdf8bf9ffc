#pragma once

#include "playtest/player/route/Forecast.h"

#include <vector>

namespace throng {

class LevelBase;

/// The way that a player means to steer over the next seconds, in legs of equal time.
struct Route {
    static constexpr int LegFrames = 2 * TickFrames;
    /// How far ahead a plan looks, and how far behind the crowd it still weighs what the crowd may touch.
    static constexpr float Horizon = 40;
    static constexpr float StretchBehind = 20;

    struct Leg {
        float EndX = 0;
        bool IsWait = false;
    };

    float StartX = 0;
    std::vector<Leg> Legs;

    float XAt(int frame) const;
    bool WaitsAt(int frame) const;
};

struct RouteWish {
    bool SeeksRuin = false;
    float WaitedSeconds = 0;  ///< Of late. Waiting grows dearer with it, so that no one waits for ever.
};

/// Tries the lanes of the next 40 m, and the waits before whatever moves, on an imagined crowd. The best route ends
/// with the most members and prizes for the least risk and effort.
Route PlanRoute(const LevelBase& level, const Lookout& lookout, const RouteWish& wish);

}  // namespace throng
