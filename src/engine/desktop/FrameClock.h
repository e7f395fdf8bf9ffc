#pragma once

#include "engine/device/Device.h"

#include <chrono>

namespace throng {

/// Measures real frames and holds them to a rate.
class FrameClock {
public:
    /// Frames per second that the pacing allows on a display of that refresh rate; 0 for no limit.
    static float RateFor(FramePacing pacing, int refreshRate);

    /// Sleeps until the next frame is due, and gives the seconds since the last.
    float WaitForFrame(float rate);
    /// Forgets the time since the last frame.
    void Restart();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace throng
