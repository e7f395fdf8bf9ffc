/*
 * Makes the element visible at its start scale, waits, and then grows it to the end scale. OnShown
 * is held back by _isPlaying until the growth completes, so elements waiting for this one start
 * only then. Hiding stops both the wait and the growth.
 */
#include "framework/ui/controls/TweenScaleScreenControlElement.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

void TweenScaleScreenControlElement::Describe(Fields& fields) {
    ScreenControlElementBase::Describe(fields);
    fields("delay", _delay);
    fields("additionalShowDelay", _additionalShowDelay);
    fields("startValue", _startValue);
    fields("endValue", _endValue);
    fields("showCurve", _showCurve);
    fields("showDuration", _showDuration);
    fields("shouldIgnoreTimeScale", _shouldIgnoreTimeScale);
}

void TweenScaleScreenControlElement::Show() {
    // Must come before the base Show, which would otherwise raise OnShown straight away through
    // CanShown.
    _isPlaying = true;
    ScreenControlElementBase::Show();
    Object().SetLocalScale(Vector3(_startValue));

    const float delay = _delay + (IsSkipWaitElements() ? _additionalShowDelay : 0);
    _pendingStart.Stop();
    // This wait runs on real time even when the growth itself is set to follow the time scale.
    _pendingStart =
        DelayManager::Instance()->ExecuteInTimeUnscaled(delay, Bind(this, &TweenScaleScreenControlElement::Grow));
}

void TweenScaleScreenControlElement::Hide() {
    ScreenControlElementBase::Hide();
    _pendingStart.Stop();
    StopTweener();
}

void TweenScaleScreenControlElement::Grow() {
    StopTweener();
    _tweener =
        Tweens::Scale(Object(), _endValue, _showDuration).SetEase(_showCurve).SetUnscaled(_shouldIgnoreTimeScale);
    _tweener.OnComplete(Bind(this, [this] {
        // Cleared first, or CanShown would still refuse the event.
        _isPlaying = false;
        TryInvokeShowEvent();
    }));
}

}  // namespace throng
