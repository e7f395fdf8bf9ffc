#pragma once

#include "engine/physics/Shape.h"

#include <deque>

namespace throng {

/// How a collider has been seen to move, and from that where it will be. Times are in frames.
class Motion {
public:
    explicit Motion(const Shape& shape) : _history{shape} {}

    /// Once a frame.
    void Record(const Shape& shape);
    /// Looks for the time after which the motion repeats.
    void FindPeriod();

    bool HasMoved() const { return _hasMoved; }
    const Shape& Now() const { return _history.back(); }
    /// In metres a frame.
    Vector3 Velocity() const;
    /// A motion that has not been seen to repeat is taken to go straight on.
    Shape Predict(int framesAhead) const;

private:
    const Shape& Ago(int frames) const { return _history[_history.size() - 1 - frames]; }
    int Length() const { return static_cast<int>(_history.size()); }
    float Mismatch(int period, float limit) const;

    std::deque<Shape> _history;
    bool _hasMoved = false;
    int _period = 0;  ///< 0 while none is known.
};

}  // namespace throng
