#include "playtest/player/route/Motion.h"

#include <algorithm>

namespace throng {

namespace {

constexpr int ShortestPeriod = 20;
constexpr int LongestPeriod = 600;
/// Longer than any machine rests, or a rest would pass for a motion that repeats.
constexpr int ComparedFrames = 180;
constexpr int FewestComparedFrames = 45;
constexpr int ComparisonStride = 5;
/// In metres, on average.
constexpr float LargestMismatch = 0.2f;
constexpr int VelocityFrames = 3;

/// Roughly how far the corners of one lie from those of the other.
float Distance(const Shape& a, const Shape& b) {
    return glm::distance(a.Center, b.Center) + glm::distance(a.Rotation * a.Core, b.Rotation * b.Core);
}

}  // namespace

void Motion::Record(const Shape& shape) {
    _hasMoved = _hasMoved || Distance(shape, Now()) > 0;
    if (!_hasMoved)
        return;
    _history.push_back(shape);
    if (Length() > LongestPeriod + ComparedFrames)
        _history.pop_front();
}

float Motion::Mismatch(int period, float limit) const {
    const int samples = std::min(ComparedFrames, Length() - period) / ComparisonStride;
    float mismatch = 0;
    for (int sample = 0; sample < samples && mismatch < limit; ++sample) {
        const int age = sample * ComparisonStride;
        mismatch += Distance(Ago(age), Ago(age + period)) / static_cast<float>(samples);
    }
    return mismatch;
}

void Motion::FindPeriod() {
    const int longest = std::min(LongestPeriod, Length() - FewestComparedFrames);
    const bool hasFullHistory = Length() >= 2 * ComparedFrames;
    float least = LargestMismatch;
    _period = 0;
    for (int period = ShortestPeriod; period <= longest; ++period) {
        // A match over a few frames may be chance, and must not displace one over many.
        if (_period > 0 && hasFullHistory && Length() - period < ComparedFrames)
            break;
        if (const float mismatch = Mismatch(period, least); mismatch < least) {
            least = mismatch;
            _period = period;
        }
    }
}

Vector3 Motion::Velocity() const {
    const int frames = std::min(VelocityFrames, Length() - 1);
    return frames == 0 ? Vector3() : (Now().Center - Ago(frames).Center) / static_cast<float>(frames);
}

Shape Motion::Predict(int framesAhead) const {
    if (_period > 0)
        return Ago((_period - framesAhead % _period) % _period);
    Shape shape = Now();
    shape.Center += Velocity() * static_cast<float>(framesAhead);
    return shape;
}

}  // namespace throng
