#pragma once

#include "engine/base/Color.h"

#include <vector>

namespace throng {

/// A function through keys, cubic between them and level beyond the ends. With no keys it is 0.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float InSlope = 0;
        float OutSlope = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    /// Straight lines through (time, value) points.
    static Curve Polyline(const std::vector<Vector2>& points);
    /// A smooth line through (time, value) points that never overshoots them and is level at both ends.
    static Curve Smooth(const std::vector<Vector2>& points);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().Time; }

private:
    std::vector<Key> _keys;
};

/// Colours blended between stops that are in order of time. With no stops it is white.
struct Gradient {
    struct Stop {
        float Time = 0;
        Color Value;
    };

    std::vector<Stop> Stops;

    Color Evaluate(float time) const;
};

}  // namespace throng
