/*
 * Builds curves from points and evaluates curves and gradients. The factories all start from
 * StraightKeys, whose slopes make the cubic a straight line, and Smooth then evens out the two
 * slopes at each key. Both Evaluate methods search by time, so keys and stops must be in order,
 * and they hold the end values outside the range.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace throng {

namespace {

float Slope(Vector2 from, Vector2 to) {
    // Points at the same time would divide by zero.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

/// Keys at the points, each with the slopes of the straight lines to its neighbours.
std::vector<Curve::Key> StraightKeys(const std::vector<Vector2>& points) {
    std::vector<Curve::Key> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        keys.push_back({.Time = points[i].x,
                        .Value = points[i].y,
                        .InSlope = i > 0 ? Slope(points[i - 1], points[i]) : 0,
                        .OutSlope = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0});
    }
    return keys;
}

// The first term eases between the values and is level at both ends. The second adds the slopes
// there and vanishes at the keys themselves. The span turns slopes per unit of time into slopes
// per unit of t. From 0 to 1 with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a
// straight line.
float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    return LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.OutSlope - t * to.InSlope);
}

}  // namespace

Curve Curve::Constant(float value) {
    return Polyline({{0, value}, {1, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Smooth({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Polyline(const std::vector<Vector2>& points) {
    return Curve(StraightKeys(points));
}

Curve Curve::Smooth(const std::vector<Vector2>& points) {
    std::vector<Key> keys = StraightKeys(points);
    for (Key& key : keys) {
        // The harmonic mean is at most twice the gentler slope, which keeps the cubic from overshooting.
        const float product = key.InSlope * key.OutSlope;
        // Slopes of 1 and 3 become 1.5. Where the line turns or runs level the product is not
        // positive, and the key gets slope 0, as do both ends, which have a slope on one side
        // only.
        key.InSlope = key.OutSlope = product > 0 ? 2 * product / (key.InSlope + key.OutSlope) : 0;
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // The next key is strictly later than the time and the one before is not, so the span that
    // Hermite divides by is above 0. Of keys that share a time, the last one counts from that time
    // on.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin())
        return next->Value;
    return next == _keys.end() ? _keys.back().Value : Hermite(*(next - 1), *next, time);
}

Color Gradient::Evaluate(float time) const {
    if (Stops.empty())
        return Color::White();
    const auto next = std::ranges::upper_bound(Stops, time, {}, &Stop::Time);
    if (next == Stops.begin())
        return next->Value;
    const Stop& last = *(next - 1);
    return next == Stops.end() ? last.Value : Lerp(last.Value, next->Value, InverseLerp(last.Time, next->Time, time));
}

}  // namespace throng
