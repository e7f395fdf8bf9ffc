/*
 * Turns a tween's share of time into its eased progress. Only the In form of each family is
 * written out; EvaluateEase finds the family from the enumerator's place and mirrors it for Out
 * and InOut.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace throng {

namespace {

float InSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

template <int Power>
float InPower(float t) {
    return std::pow(t, static_cast<float>(Power));
}

float InExpo(float t) {
    return std::exp2(10 * (t - 1));
}

float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float InElastic(float t) {
    constexpr float period = 0.3f;
    return InExpo(t) * std::cos((t - 1) * 2 * Pi / period);
}

float InBack(float t) {
    constexpr float overshoot = 1.70158f;  // Swings back by a tenth.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Four parabolas, each half as wide as the next.
float InBounce(float t) {
    // Time runs backwards here, from x = 2.75 to 0. The arcs meet at x = 1, 2 and 2.5, where they
    // are 0, so the greatest is the one that x lies under.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

/// In the order of the enumerators, each of which comes as In, Out and InOut.
constexpr std::array Families{InSine, InPower<2>, InPower<3>, InPower<4>, InPower<5>,
                              InExpo, InCirc,     InElastic,  InBack,     InBounce};

}  // namespace

float EvaluateEase(Ease ease, float time) {
    // Makes both ends exact, as InExpo(0) would give 2^-10 and not 0.
    if (time <= 0 || time >= 1 || ease == Ease::Linear || ease == Ease::Custom)
        return Clamp01(time);
    // OutQuad has index 4: family 4 / 3 = 1, which is InPower<2>, and form 4 % 3 = 1, which is
    // Out. At time 0.25 that gives 1 - 0.75 * 0.75 = 0.4375.
    const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = Families.at(index / 3);
    switch (index % 3) {
    case 0: return easeIn(time);
    case 1: return 1 - easeIn(1 - time);
    default: return time < 0.5f ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
    }
}

}  // namespace throng
