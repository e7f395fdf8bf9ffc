#pragma once

#include "engine/base/Curve.h"
#include "engine/tween/Tween.h"
#include "framework/ui/controls/ScreenControlElementBase.h"

namespace throng {

/// A control element that grows into place, and counts as shown only when it has.
class TweenScaleScreenControlElement : public ScreenControlElementBase {
public:
    void Describe(Fields& fields) override;

    bool CanShown() const override { return CanShow() && !_isPlaying; }
    void Show() override;
    void Hide() override;
    void StopTweener() const { _tweener.Kill(); }
    const Curve& ShowCurve() const { return _showCurve; }

private:
    void Grow();

    float _delay = 0;
    float _additionalShowDelay = 0;  ///< Stands in for the awaited elements when none of them had to be waited for.
    float _startValue = 0;
    float _endValue = 1;
    Curve _showCurve = Curve::Smooth({{0, 0}, {0.65f, 1.1f}, {1, 1}});
    float _showDuration = 0.3f;
    bool _shouldIgnoreTimeScale = true;
    RoutineHandle _pendingStart;
    Tween _tweener;
    bool _isPlaying = false;
};

}  // namespace throng
