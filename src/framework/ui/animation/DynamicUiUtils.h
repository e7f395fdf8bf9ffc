#pragma once

#include "framework/ui/animation/IUiAnimationTween.h"

#include <span>
#include <vector>

namespace throng {

class DynamicUiElement;
class Fields;

/// An element's place in a sequence.
struct DynamicUiElementInfo {
    Ref<DynamicUiElement> AnimationTween;
    float Delay = 0;
    TweenSequenceType SequenceType = TweenSequenceType::Parallel;

    void Describe(Fields& fields);
};

/// Elements that play as one.
struct DynamicUiSequenceInfo {
    float CommonDelay = 0;  ///< Added to each element's delay.
    std::vector<DynamicUiElementInfo> ElementInfos;

    void Describe(Fields& fields);
};

namespace DynamicUiUtils {

void Setup(std::span<const DynamicUiElementInfo> elements);
void ForceSetTargetValue(const DynamicUiSequenceInfo& info, AnimationTargetValueType type);
/// Stops each element at the end of whatever it is playing.
void Hide(std::span<const DynamicUiElementInfo> elements);

/// Each element first jumps to the opposite end.
TweenSequence Animate(const DynamicUiSequenceInfo& info, AnimationTargetValueType type, bool isUnscaled,
                      Action<> callback);
TweenSequence Animate(std::span<const DynamicUiElementInfo> elements, AnimationTargetValueType type, bool isUnscaled,
                      float commonDelay, Action<> callback);

/// Appends for Successively, and otherwise joins.
void Place(const TweenSequence& sequence, const Tween& item, TweenSequenceType placement);

}  // namespace DynamicUiUtils

}  // namespace throng
