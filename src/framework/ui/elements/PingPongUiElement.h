#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/math/VectorAxis.h"

#include <array>

namespace throng {

class RectTransform;

/// Sweeps a rect across another, again and again. It is the curve that brings it back.
class PingPongUiElement : public Component {
public:
    void Describe(Fields& fields) override;

    void StartMoving();
    void StopMoving();
    /// How far across the target is, from 0 to 1; 1 when there is no way to go.
    float Progress() const;

private:
    bool MovesAlong(int axis) const { return HasAny(_axis, axis == 0 ? VectorAxis::X : VectorAxis::Y); }
    float Span(int axis) const;
    Tween Sweep(int axis) const;

    Ref<RectTransform> _target;
    Ref<RectTransform> _rootRect;
    float _sizeOffset = 0;  ///< The length of the root that is not swept, half of it at each end.
    float _duration = 1;
    Curve _curve = Curve::Linear();
    VectorAxis _axis = VectorAxis::X;
    std::array<Tween, 2> _sweeps;
};

}  // namespace throng
