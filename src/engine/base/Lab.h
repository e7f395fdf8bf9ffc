#pragma once

#include "engine/base/Color.h"

namespace throng {

/// CIELAB under daylight (D65), with the lightness L* from 0 to 100.
struct Lab {
    double L = 0;
    double A = 0;
    double B = 0;
};

Lab ToLab(Color colour);
/// The CIE76 difference: the distance in CIELAB. About 2 is the least that an eye sees side by side.
double DeltaE(Color one, Color other);

}  // namespace throng
