#pragma once

#include "engine/base/Curve.h"

namespace throng {

namespace CurveUtils {

/// The time of the last key.
float LastTime(const Curve& curve);
int LastTimeInt(const Curve& curve);

/// Exchanges time and value, key by key.
Curve InverseCurveLinear(const Curve& sourceCurve);
/// Exchanges time and value in samples that lie `delta` apart.
Curve Inverse(const Curve& sourceCurve, float delta = 0.01f);

}  // namespace CurveUtils

}  // namespace throng
