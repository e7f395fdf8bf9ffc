/*
 * Turns a list of tween settings into tweens and plays them as one sequence on the component's
 * object. Setup makes the tweens on first use, and both playing and jumping call it, so callers
 * need not. Starting, jumping and stopping all go through StopAnimating, which kills the running
 * tweens and empties OnSequenceCompleteEvent. A subscriber therefore has to be added after the
 * animation is started, not before.
 */
#include "framework/ui/animation/DynamicUiElement.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/animation/DynamicUiUtils.h"
#include "framework/ui/animation/UiTweenSettings.h"

namespace throng {

void DynamicUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("animationsSettings", _animationsSettings);
}

// The check on _animationTweens keeps a second call from binding the settings again and from
// counting their time twice in _showDuration.
void DynamicUiElement::Setup() {
    if (!_animationTweens.empty())
        return;
    for (const std::shared_ptr<UiTweenSettings>& settings : _animationsSettings) {
        SceneObject& target = settings->Target ? *settings->Target : Object();
        // Validate must come before TweenImplementation: the fade settings add a missing
        // CanvasGroup here, and the fade tween looks it up in its constructor.
        settings->Validate(target);
        _animationTweens.push_back(settings->TweenImplementation(target));
        // Counts the show side alone; HideDelay and HideDuration play no part. Settings of 0.1 +
        // 0.3 and 0 + 0.2 seconds give 0.6, even if they run in parallel.
        _showDuration += settings->Delay + settings->Duration;
    }
}

Tween DynamicUiElement::Animate(AnimationTargetValueType type) {
    Setup();
    StopAnimating(false);

    const TweenSequence sequence = Tweens::Sequence(Object());
    // The first settings decide for the whole sequence whether it ignores the time scale.
    if (!_animationsSettings.empty())
        sequence.SetUnscaled(_animationsSettings.front()->IsUnscaled);
    for (const std::unique_ptr<IUiAnimationTween>& tween : _animationTweens) {
        // Each tween is tagged with this element's object even if its settings name another
        // Target, so that StopAnimating finds it by that one object. Settings of type None are not
        // played here, though ForceSetTargetValue can still move them.
        if (tween->SequenceType() != TweenSequenceType::None)
            DynamicUiUtils::Place(sequence, tween->Animate(type).SetTarget(Object()), tween->SequenceType());
    }
    return sequence.OnComplete(Bind(this, [this] { OnSequenceCompleteEvent.RaiseAndClear(*this); }));
}

void DynamicUiElement::ForceSetTargetValue(AnimationTargetValueType type) {
    Setup();
    // The kill comes first, as a tween still running would overwrite the values set below.
    StopAnimating(false);
    for (const std::unique_ptr<IUiAnimationTween>& tween : _animationTweens) {
        if (tween->Settings()->IsResetOnStart)
            tween->ForceSetTargetValue(type);
    }
}

// A property whose settings lack IsResetOnStart is not moved to the start end, and so animates
// from wherever it stands.
Tween DynamicUiElement::StartAnimation(AnimationTargetValueType start, AnimationTargetValueType target,
                                       Action<> callback) {
    ForceSetTargetValue(start);
    return Animate(target).OnComplete(std::move(callback));
}

void DynamicUiElement::StopAnimating(bool isComplete) {
    Tweens::Kill(Object(), isComplete);
    OnSequenceCompleteEvent.Clear();
}

}  // namespace throng
