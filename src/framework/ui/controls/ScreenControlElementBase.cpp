/*
 * Shows elements in order of dependency. TryShow makes the element invisible, subscribes to the
 * awaited elements that are still to appear and counts them; when the count reaches zero, Show
 * runs. Showing raises OnShown, which in turn releases the elements that wait for this one.
 */
#include "framework/ui/controls/ScreenControlElementBase.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void ScreenControlElementBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("canvasGroup", _canvasGroup);
    fields("waitElements", _waitElements);
}

void ScreenControlElementBase::TryShow() {
    ForceSwitchAvailability(false);
    // Drops the subscriptions and the count of an earlier attempt, so that a repeated TryShow does
    // not count an element twice.
    StopWaiting();
    for (const Ref<ScreenControlElementBase>& element : _waitElements) {
        // Elements already shown, or not able to show, are skipped, since waiting for their event
        // could block this one for good.
        if (!element->IsShowed() && element->CanShow()) {
            ++_waitTargetCount;
            element->OnShown += Bind(this, &ScreenControlElementBase::OnAwaitedShown);
        }
    }
    TryFinishStartShow();
}

void ScreenControlElementBase::Show() {
    if (!CanShow())
        return;
    ForceSwitchAvailability(true);
    TryInvokeShowEvent();
}

void ScreenControlElementBase::Hide() {
    _isShowed = false;
    ForceSwitchAvailability(false);
    StopWaiting();
}

void ScreenControlElementBase::ForceSwitchAvailability(bool isActive) {
    const Ref<CanvasGroup> group = OrOwnAdded(_canvasGroup, *this);
    group->SetInteractable(isActive);
    group->SetAlpha(isActive ? 1 : 0);
}

void ScreenControlElementBase::TryInvokeShowEvent() {
    if (!CanShown())
        return;
    // Set before the event, so that handlers already see the element as shown.
    _isShowed = true;
    OnShown.RaiseAndClear(*this);
}

void ScreenControlElementBase::TryFinishStartShow() {
    // Set before Show, as subclasses read it there to choose their delay. Two awaited elements
    // that are both shown already give true; an empty list gives false.
    _isSkipWaitElements = _waitTargetCount == 0 && !_waitElements.empty();
    if (_waitTargetCount == 0)
        Show();
}

void ScreenControlElementBase::OnAwaitedShown() {
    // With two awaited elements, the first event leaves one and the second starts the show.
    if (--_waitTargetCount == 0)
        Show();
}

void ScreenControlElementBase::StopWaiting() {
    _waitTargetCount = 0;
    for (const Ref<ScreenControlElementBase>& element : _waitElements)
        element->OnShown -= Bind(this, &ScreenControlElementBase::OnAwaitedShown);
}

}  // namespace throng
