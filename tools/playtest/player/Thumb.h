#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace throng {

/// One finger on the current device's screen. It does one thing a frame, and slides no faster than a thumb can.
class Thumb {
public:
    /// In screen widths a second.
    static constexpr float TopSpeed = 2;
    /// From the decision to tap to the finger's lifting.
    static constexpr int TapFrames = 4;

    /// Where it rests when it has nothing to do, and where it steers from.
    static Vector2 Home();

    bool IsDown() const { return _isDown; }
    Vector2 Position() const { return _position; }

    void Press();
    void Lift();
    /// Sideways, on the glass or above it, as far as its speed and the screen's edges allow. False at an edge.
    bool Slide(float pixels);
    /// Goes to a point through the air.
    void Hover(Vector2 point);

    /// A tap takes some frames, in each of which ContinueTap must be called.
    void BeginTap(Vector2 point);
    /// False when no tap is under way.
    bool ContinueTap();

private:
    Vector2 _position;
    bool _isDown = false;
    std::optional<Vector2> _tapPoint;
    int _tapFramesLeft = 0;
};

}  // namespace throng
