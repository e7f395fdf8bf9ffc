#pragma once

#include "engine/data/Fields.h"

namespace throng {

/// Where a tween goes, how long it takes and how it eases.
template <class T>
struct TweenInfoBase {
    float Duration = 0;
    T Value{};
    throng::Curve Curve = throng::Curve::Linear();

    void Describe(Fields& fields) {
        fields("duration", Duration);
        fields("value", Value);
        fields("curve", Curve);
    }
};

using TweenInfo = TweenInfoBase<float>;
using TweenInfoVector = TweenInfoBase<Vector3>;

}  // namespace throng
