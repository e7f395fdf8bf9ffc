#pragma once

namespace throng {

/// How a tween's progress follows its time. Unset stands for OutQuad, and Custom for a curve that is given beside it.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

/// 0 at time 0 and 1 at time 1; the elastic and back eases overshoot in between. Custom, having no curve, is linear.
float EvaluateEase(Ease ease, float time);

}  // namespace throng
