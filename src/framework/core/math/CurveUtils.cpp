/*
 * Swaps the time and value axes of a curve, either key by key with reciprocal slopes or by
 * sampling at even steps. Both ways collect keys in source order and then pass them through
 * Arrange, because values may fall or repeat where times must rise. Sampling takes its slopes from
 * neighbouring keys, so SmoothSlopes has to run after Arrange.
 */
#include "framework/core/math/CurveUtils.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace throng {

namespace {

using Keys = std::vector<Curve::Key>;

/// Puts the keys in order of time. Of several at one time, the first stays.
void Arrange(Keys& keys) {
    std::map<float, Curve::Key> byTime;
    for (const Curve::Key& key : keys)
        byTime.emplace(key.Time, key);
    keys.clear();
    for (const auto& [time, key] : byTime)
        keys.push_back(key);
}

/// A level stretch has no inverse slope; leaving it level keeps the curve finite.
float InverseSlope(float slope) {
    // A slope of 4 gives 0.25; a slope of 0 divides to infinity and gives 0.
    return std::isfinite(1 / slope) ? 1 / slope : 0;
}

// Needs a key after `index` and two different times, which Arrange ensures by keeping one key per
// time.
float SlopeAfter(const Keys& keys, std::size_t index) {
    return (keys[index + 1].Value - keys[index].Value) / (keys[index + 1].Time - keys[index].Time);
}

void SmoothSlopes(Keys& keys) {
    constexpr float incomingShare = 0.55f;
    if (keys.size() < 2)
        return;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The first key has nothing before it and the last nothing after, so each uses its only
        // stretch for both sides.
        const float incoming = SlopeAfter(keys, i == 0 ? 0 : i - 1);
        const float outgoing = SlopeAfter(keys, std::min(i, keys.size() - 2));
        keys[i].InSlope = keys[i].OutSlope = Lerp(outgoing, incoming, incomingShare);
    }
}

}  // namespace

float CurveUtils::LastTime(const Curve& curve) {
    return curve.Duration();
}

int CurveUtils::LastTimeInt(const Curve& curve) {
    return RoundToInt(curve.Duration());
}

Curve CurveUtils::InverseCurveLinear(const Curve& sourceCurve) {
    Keys keys;
    for (const Curve::Key& source : sourceCurve.Keys()) {
        Curve::Key key{source.Value, source.Time, InverseSlope(source.InSlope), InverseSlope(source.OutSlope)};
        // A falling curve is walked backwards, so its sides change places.
        if (source.InSlope < 0 || (source.InSlope == 0 && source.OutSlope < 0))
            std::swap(key.InSlope, key.OutSlope);
        keys.push_back(key);
    }
    // A falling curve with keys (0, 5) and (1, 3) turns into (5, 0) and (3, 1), which must be
    // sorted.
    Arrange(keys);
    return Curve(std::move(keys));
}

Curve CurveUtils::Inverse(const Curve& sourceCurve, float delta) {
    // Written as a negation so that NaN is refused too; a step of 0 would never end the loop.
    if (!(delta > 0))
        throw std::invalid_argument("a curve's samples must lie some way apart");
    Keys keys;
    // Time is multiplied out from the key count, so rounding errors do not add up. The end is not
    // sampled: a duration of 1 and a delta of 0.25 give 0, 0.25, 0.5 and 0.75.
    for (float time = 0; time < sourceCurve.Duration(); time = static_cast<float>(keys.size()) * delta)
        keys.push_back({.Time = sourceCurve.Evaluate(time), .Value = time});
    Arrange(keys);
    SmoothSlopes(keys);
    return Curve(std::move(keys));
}

}  // namespace throng
