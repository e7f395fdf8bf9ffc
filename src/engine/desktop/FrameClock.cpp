#include "engine/desktop/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace throng {

float FrameClock::RateFor(FramePacing pacing, int refreshRate) {
    if (pacing.VSyncCount <= 0)
        return static_cast<float>(std::max(pacing.TargetFrameRate, 0));
    // Some drivers accept vertical sync and never wait. A limit just above the display's rate catches those, and
    // stays out of the way of the rest.
    constexpr float headroom = 1.05f;
    return headroom * static_cast<float>(refreshRate) / static_cast<float>(pacing.VSyncCount);
}

float FrameClock::WaitForFrame(float rate) {
    using Seconds = std::chrono::duration<float>;
    if (rate > 0) {
        // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for.
        _due = std::max(_due + std::chrono::duration_cast<Clock::duration>(Seconds(1 / rate)), Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return Seconds(now - std::exchange(_lastFrame, now)).count();
}

void FrameClock::Restart() {
    _lastFrame = _due = Clock::now();
}

}  // namespace throng
