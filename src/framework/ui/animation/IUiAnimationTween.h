#pragma once

#include "engine/tween/Tween.h"

namespace throng {

class UiTweenSettings;

/// Which end an animation goes to: Target is the shown end, Start the hidden one.
enum class AnimationTargetValueType { None, Target, Start };

/// How an animation is placed in the sequence that collects it: not at all, with the previous item, or after all.
enum class TweenSequenceType { None, Parallel, Successively };

/// Something that can be played or jumped to either of its two ends, any number of times.
class IUiAnimationTween {
public:
    virtual ~IUiAnimationTween() = default;

    virtual Tween Animate(AnimationTargetValueType type) = 0;
    virtual void ForceSetTargetValue(AnimationTargetValueType type) = 0;
    virtual TweenSequenceType SequenceType() const = 0;
    virtual Ref<UiTweenSettings> Settings() const = 0;
};

}  // namespace throng
