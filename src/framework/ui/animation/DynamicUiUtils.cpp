/*
 * Works on lists of elements for DynamicUiElementsSequence: binds them, jumps them to an end,
 * stops them, or gathers their animations into one sequence. Animate starts each element, which
 * yields a tween, then delays that tween and places it by the element's SequenceType. Elements
 * must be set in the list, as each AnimationTween is dereferenced unchecked. The functions keep no
 * state; the caller holds the returned sequence in order to stop it.
 */
#include "framework/ui/animation/DynamicUiUtils.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/animation/DynamicUiElement.h"

namespace throng {

void DynamicUiElementInfo::Describe(Fields& fields) {
    fields("animationTween", AnimationTween);
    fields("delay", Delay);
    fields("sequenceType", SequenceType);
}

void DynamicUiSequenceInfo::Describe(Fields& fields) {
    fields("commonDelay", CommonDelay);
    fields("elementInfos", ElementInfos);
}

namespace DynamicUiUtils {

void Setup(std::span<const DynamicUiElementInfo> elements) {
    for (const DynamicUiElementInfo& element : elements)
        element.AnimationTween->Setup();
}

// Goes by the whole list, including elements of type None, which Animate passes over.
void ForceSetTargetValue(const DynamicUiSequenceInfo& info, AnimationTargetValueType type) {
    for (const DynamicUiElementInfo& element : info.ElementInfos)
        element.AnimationTween->ForceSetTargetValue(type);
}

void Hide(std::span<const DynamicUiElementInfo> elements) {
    for (const DynamicUiElementInfo& element : elements)
        element.AnimationTween->StopAnimating(true);
}

TweenSequence Animate(const DynamicUiSequenceInfo& info, AnimationTargetValueType type, bool isUnscaled,
                      Action<> callback) {
    return Animate(info.ElementInfos, type, isUnscaled, info.CommonDelay, std::move(callback));
}

TweenSequence Animate(std::span<const DynamicUiElementInfo> elements, AnimationTargetValueType type, bool isUnscaled,
                      float commonDelay, Action<> callback) {
    using enum AnimationTargetValueType;
    const TweenSequence sequence = Tweens::Sequence().SetUnscaled(isUnscaled);
    for (const DynamicUiElementInfo& element : elements) {
        // Such an element is neither played nor jumped to the opposite end, so it keeps its
        // present look.
        if (element.SequenceType == TweenSequenceType::None)
            continue;
        // Showing runs from Start to Target, hiding from Target to Start. The jump to the opposite
        // end happens now, before any delay, so a delayed element waits at its starting look.
        const Tween tween = element.AnimationTween->StartAnimation(type == Target ? Start : Target, type);
        // CommonDelay goes to each element and not once to the whole: with 0.5 in common, elements
        // with delays 0 and 0.2 get 0.5 and 0.7. Elements placed Successively each carry it too.
        Place(sequence, tween.SetDelay(element.Delay + commonDelay), element.SequenceType);
    }
    return sequence.OnComplete(std::move(callback));
}

void Place(const TweenSequence& sequence, const Tween& item, TweenSequenceType placement) {
    if (placement == TweenSequenceType::Successively)
        sequence.Append(item);
    else
        sequence.Join(item);
}

}  // namespace DynamicUiUtils

}  // namespace throng
