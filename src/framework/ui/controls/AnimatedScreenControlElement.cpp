/*
 * Adds delays and animator triggers to the base show and hide. Every delayed step sits in
 * _pendingStep, so at most one is waiting and a newer one replaces it. The base Show or Hide runs
 * as the last step, which is when visibility and the shown state change.
 */
#include "framework/ui/controls/AnimatedScreenControlElement.h"

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "framework/core/time/DelayManager.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void AnimatedScreenControlElement::Describe(Fields& fields) {
    ScreenControlElementBase::Describe(fields);
    fields("showDelay", _showDelay);
    fields("additionalShowDelay", _additionalShowDelay);
    fields("hideStartDelay", _hideStartDelay);
    fields("hideDuration", _hideDuration);
    fields("animator", _animator);
}

void AnimatedScreenControlElement::TryShow() {
    // A hide that is still under way would end the new wait when it finishes.
    if (_pendingStep.IsRunning()) {
        _pendingStep.Stop();
        // Completes the interrupted hide at once, so that the element counts as not shown before
        // it starts again.
        ScreenControlElementBase::Hide();
    }
    ScreenControlElementBase::TryShow();
}

void AnimatedScreenControlElement::Show() {
    // With a show delay of 0.2 and an additional one of 0.5, the wait is 0.7 if no awaited element
    // had to be waited for, and 0.2 otherwise.
    Schedule(_showDelay + (IsSkipWaitElements() ? _additionalShowDelay : 0), Bind(this, [this] {
                 FinishShow();
                 ScreenControlElementBase::Show();
             }));
}

void AnimatedScreenControlElement::Hide() {
    // The element stays visible through the start delay and the hide animation: with 0.1 and 0.3
    // it disappears after 0.4 seconds.
    Schedule(_hideStartDelay, Bind(this, &AnimatedScreenControlElement::PlayHide));
}

void AnimatedScreenControlElement::FinishShow() {
    // The animator is optional; without one the delays still apply.
    if (const Ref<Animator> animator = OrOwn(_animator, *this)) {
        // Left over when the element was hidden before it had appeared.
        animator->ResetTrigger("Hide");
        animator->SetTrigger("Show");
    }
}

void AnimatedScreenControlElement::PlayHide() {
    if (const Ref<Animator> animator = OrOwn(_animator, *this))
        animator->SetTrigger("Hide");
    Schedule(_hideDuration, Bind(this, [this] { ScreenControlElementBase::Hide(); }));
}

void AnimatedScreenControlElement::Schedule(float seconds, Action<> step) {
    // Lets a hide during the show delay cancel the show, and a show cancel a pending hide.
    _pendingStep.Stop();
    _pendingStep = DelayManager::Instance()->ExecuteInTimeUnscaled(seconds, std::move(step));
}

}  // namespace throng
