/*
 * Turns sRGB into linear light, then XYZ relative to white, then CIELAB, where DeltaE measures a
 * straight-line distance.
 */
#include "engine/base/Lab.h"

#include <cmath>

namespace throng {

namespace {

double Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Compressed(double ratio) {
    // The branches meet at the knee: the cube root gives 6/29, and the line gives (8 + 16) / 116,
    // the same.
    constexpr double Knee = 216.0 / 24389;
    constexpr double Slope = 24389.0 / 27;
    return ratio > Knee ? std::cbrt(ratio) : (Slope * ratio + 16) / 116;
}

}  // namespace

Lab ToLab(Color colour) {
    const double r = Linear(colour.r);
    const double g = Linear(colour.g);
    const double b = Linear(colour.b);
    // The white point's X and Z are 0.95047 and 1.08883 of its Y.
    const double x = Compressed((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047);
    const double y = Compressed(0.2126729 * r + 0.7151522 * g + 0.0721750 * b);
    const double z = Compressed((0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883);
    // White has all three ratios at 1, hence L 100 and no tint; black has 16/116, hence L 0.
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double DeltaE(Color one, Color other) {
    const Lab a = ToLab(one);
    const Lab b = ToLab(other);
    return std::hypot(a.L - b.L, a.A - b.A, a.B - b.B);
}

}  // namespace throng
