/*
 * Fades a canvas group in or out after a delay, on unscaled time. ChangeVisibility does both: it
 * stops the running fade, jumps to the opposite state and plays a new sequence.
 */
#include "framework/ui/elements/DelayedShowUiElement.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiTweens.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void DelayedShowUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isAutomaticControl", _isAutomaticControl);
    fields("delayToShowButton", _delayToShowButton);
    fields("durationToShowButton", _durationToShowButton);
    fields("canvasGroup", _canvasGroup);
}

void DelayedShowUiElement::Show() {
    if (_isAutomaticControl)
        ShowElement();
}

void DelayedShowUiElement::ChangeVisibility(bool isVisible, float delay, float duration) {
    StopTweeners();
    const Ref<CanvasGroup> group = OrOwnAdded(_canvasGroup, *this);
    group->SetInteractable(!isVisible);
    group->SetAlpha(isVisible ? 0 : 1);
    // Interaction switches when the delay ends, not when the fade does. Showing with a delay of 2
    // and a duration of 0.5, the group takes presses from 2 seconds on and is opaque at 2.5.
    _showTweener = Tweens::Sequence(this)
                       .AppendInterval(delay)
                       .AppendCallback(Bind(group, [group, isVisible] { group->SetInteractable(isVisible); }))
                       .Append(Tweens::Fade(group, isVisible ? 1 : 0, duration))
                       .SetUnscaled();
}

}  // namespace throng
