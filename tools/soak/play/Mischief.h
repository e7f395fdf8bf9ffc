#pragma once

#include "engine/base/Math.h"

namespace throng {

class SimulatedDevice;
class Trial;

/// What a phone does to a game in the middle of anything: pauses, stray fingers, long frames and unreliable ads.
class Mischief {
public:
    Mischief(Trial& trial, SimulatedDevice& device) : _trial(trial), _device(device) {}

    /// Before each frame. Returns how long the frame is to be.
    float Strike();

private:
    void Pause();
    void UseSecondFinger();
    void ChangeAds();

    Trial& _trial;
    SimulatedDevice& _device;
    Vector2 _fingerPosition;
    int _fingerFramesLeft = 0;
};

}  // namespace throng
