/*
 * Steps one 64-bit state through Next, from which every other draw is made, so the order and
 * number of calls decide all later results.
 */
#include "engine/base/RandomSource.h"

#include <bit>
#include <cstdlib>

namespace throng {

RandomSource::RandomSource(std::uint64_t seed) {
    // Moves the state off zero; the call after the seed is added mixes it in before the first
    // draw.
    Next();
    _state += seed;
    Next();
}

// PCG32 (XSH RR).
std::uint32_t RandomSource::Next() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005 + 1442695040888963407;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, and this divisor makes 1 reachable.
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

float RandomSource::Range(float low, float high) {
    const double t = Value();
    return static_cast<float>(low + (double{high} - low) * t);
}

int RandomSource::Range(int low, int high) {
    const auto span = static_cast<std::uint64_t>(std::abs(std::int64_t{high} - low));
    // Scales without a modulo: a draw of 2^31 with span 6 gives 3.
    const auto offset = static_cast<std::int64_t>((Next() * span) >> 32);
    // Reversed bounds count down, so 5 to 2 gives 5, 4 or 3.
    return static_cast<int>(low <= high ? low + offset : low - offset);
}

Vector2 RandomSource::InsideUnitCircle() {
    // Redrawing points outside the circle keeps the spread even.
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Vector3 RandomSource::OnUnitSphere() {
    while (true) {
        const Vector3 direction = Normalized(InsideUnitSphere());
        if (direction != Vector3(0))
            return direction;
    }
}

}  // namespace throng
