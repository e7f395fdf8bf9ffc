#pragma once

#include "engine/base/Math.h"
#include "engine/base/Tracked.h"

#include <optional>

namespace throng {

class SimulatedDevice;
class Trial;

/// What a phone does to a game in the middle of anything: pauses, stray fingers, long frames and unreliable ads.
class Mischief : public Tracked {
public:
    Mischief(Trial& trial, SimulatedDevice& device) : _trial(trial), _device(device) {}

    /// Before each frame. Returns how long the frame is to be.
    float Strike();
    /// Left to itself, the player would close almost every video before it pays.
    bool IsHoldingPlayerBack() const { return _watchFramesLeft > 0; }

private:
    void Pause();
    void UseSecondFinger();
    void ClaimTwice();
    void ChangeAds();
    void WatchVideo();

    Trial& _trial;
    SimulatedDevice& _device;
    Vector2 _fingerPosition;
    int _fingerFramesLeft = 0;
    int _claimFramesLeft = 0;
    std::optional<Vector2> _secondClaim;
    int _watchFramesLeft = 0;
};

}  // namespace throng
