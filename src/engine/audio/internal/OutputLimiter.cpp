#include "engine/audio/internal/OutputLimiter.h"

#include <algorithm>
#include <cmath>

namespace throng {

namespace {

/// Long enough that the gain does not follow the music's every wave, short enough that a loud sound does not hold the
/// rest down for long.
constexpr float ReleaseSeconds = 0.08f;

}  // namespace

float OutputLimiter::Follow(float foreseenPeak, float realSeconds) {
    const float ceiling = std::pow(10.0f, CeilingDecibels / 20);
    const float allowed = foreseenPeak > ceiling ? ceiling / foreseenPeak : 1;
    _gain = allowed < _gain ? allowed : _gain + (allowed - _gain) * (1 - std::exp(-realSeconds / ReleaseSeconds));
    return _gain;
}

}  // namespace throng
