/*
 * Pairs a show animation with an optional hide animation and decides which sequence plays, and in
 * which direction. Create has to run first: it settles the show animation, marks the pair valid
 * and puts the elements at their start. After that Show and Hide hand the caller's callback on to
 * the chosen sequence, and Close stops both. The sequences are held by reference, so the playing
 * itself and its state stay with them.
 */
#include "framework/ui/animation/DynamicShowHideUiElementsSequence.h"

#include "engine/data/Fields.h"
#include "framework/ui/animation/DynamicUiElementsSequence.h"

namespace throng {

void DynamicShowHideUiElementsSequence::Describe(Fields& fields) {
    fields("showAnimation", _showAnimation);
    fields("shouldAnimateHide", _shouldAnimateHide);
    fields("hideAnimation", _hideAnimation);
}

// The default fills in only for a missing show animation; a missing hide animation stays missing,
// and Hide then reverses the show. With neither a show animation nor a default, the pair stays
// invalid and no sequence is touched, not even a hide animation.
void DynamicShowHideUiElementsSequence::Create(Ref<DynamicUiElementsSequence> defaultShow) {
    if (!_showAnimation)
        _showAnimation = defaultShow;
    _isValid = bool(_showAnimation);
    if (!_isValid)
        return;

    // The show goes last, to have the last word on a property that both animate.
    for (const Ref<DynamicUiElementsSequence>& sequence : {_hideAnimation, _showAnimation}) {
        if (sequence) {
            // Create finds and binds the elements, so it must precede the jump, which goes through
            // that list.
            sequence->Create();
            sequence->ForceSetTargetValue(AnimationTargetValueType::Start);
        }
    }
}

void DynamicShowHideUiElementsSequence::Show(Action<> callback) {
    _showAnimation->AnimateShow(std::move(callback));
}

void DynamicShowHideUiElementsSequence::ShowAtOnce() {
    _showAnimation->ForceSetTargetValue(AnimationTargetValueType::Target);
}

// Three cases: with shouldAnimateHide off, the callback runs at once, inside this call, and
// nothing moves; a hide animation of its own plays forwards, since its Target values are the
// hidden look; otherwise the show animation plays back to Start.
void DynamicShowHideUiElementsSequence::Hide(Action<> callback) {
    if (!_shouldAnimateHide)
        callback();
    else if (_hideAnimation)
        _hideAnimation->AnimateShow(std::move(callback));
    else
        _showAnimation->AnimateHide(std::move(callback));
}

// Can be called on an invalid pair, where there may be no show animation to close.
void DynamicShowHideUiElementsSequence::Close() {
    if (!_isValid)
        return;
    _showAnimation->Close();
    if (_hideAnimation)
        _hideAnimation->Close();
}

}  // namespace throng
