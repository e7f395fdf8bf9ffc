/*
 * Keeps one cell current as a scroll view moves, and settles the view on that cell after a drag.
 * Show subscribes to the view and does a full refresh. After that, each change of position picks
 * the nearest cell again, the start of a drag stops the easing, and its end starts it. Hide drops
 * the subscriptions, and both hiding and disabling stop the routine.
 */
#include "framework/ui/scroll/ScrollContentController.h"

#include "framework/ui/OwnComponent.h"
#include "framework/ui/scroll/CustomScrollRect.h"
#include "framework/ui/scroll/ScrollViewFocusFunctions.h"

#include <limits>

namespace throng {

void ScrollContentController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("scroll", _scroll);
    fields("defaultFocusIndex", _defaultFocusIndex);
    fields("focusSpeed", _focusSpeed);
    fields("delayBeforeFocus", _delayBeforeFocus);
    fields("maxVelocityForFocus", _maxVelocityForFocus);
    fields("focuserNormalizeBorders", _focuserNormalizeBorders);
    fields("shouldChangeScale", _shouldChangeScale);
    fields("scaleDispersion", _scaleDispersion);
}

void ScrollContentController::Show() {
    Scroll().EventBeginDrag.AddUnique(Bind(this, &ScrollContentController::StopFocus));
    Scroll().EventEndDrag.AddUnique(Bind(this, &ScrollContentController::StartFocus));
    Scroll().OnValueChanged.AddUnique(Bind(this, &ScrollContentController::OnScrolled));
    FullRefresh();
}

void ScrollContentController::Hide() {
    StopFocus();
    Scroll().EventBeginDrag.RemoveOwner(*this);
    Scroll().EventEndDrag.RemoveOwner(*this);
    Scroll().OnValueChanged.RemoveOwner(*this);
}

void ScrollContentController::FullRefresh() {
    _children = Object().GetComponentsInChildren<IScrollChild>();
    // With no current cell, the pick at the end counts as a change even if it lands on the same
    // index, so the cell is focused again and the event is raised.
    _currentElementIndex = -1;
    for (const Ref<IScrollChild>& child : _children)
        child->ScrollUnFocus();

    // The jump below depends on the sizes and places of the cells, so the layout has to be current
    // first.
    Layout::ForceRebuild(*Scroll().Content());
    Scroll().Rebuild(LayoutStage::PostLayout);
    FocusOnIndex(_customDefaultFocusIndex >= 0 ? _customDefaultFocusIndex : _defaultFocusIndex);
    RefreshScroll();
}

void ScrollContentController::FocusOnIndex(int index) {
    if (const Ref<IScrollChild> child = ChildAt(index))
        ScrollViewFocusFunctions::FocusOnItem(Scroll(), *child->GetRect());
}

void ScrollContentController::RefreshScroll() {
    const Vector2 position = Scroll().NormalizedPosition();
    int nearest = _currentElementIndex;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < std::ssize(_children); ++index) {
        const Ref<IScrollChild> child = ChildAt(index);
        if (!child)
            continue;
        const Vector2 centered = ScrollViewFocusFunctions::CalculateFocusedScrollPosition(Scroll(), *child->GetRect());
        // The distance is between normalized positions. Cells close to an end can share a clamped
        // one, such as 0, and the strict comparison then keeps the lowest index.
        if (const float distance = glm::distance(centered, position); distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
        if (_shouldChangeScale)
            ScaleByDistance(*child);
    }
    SetCurrentElementIndex(nearest);
}

void ScrollContentController::StopFocus() {
    if (_focusRoutine)
        _focusRoutine->Stop();
    _focusRoutine.reset();
}

void ScrollContentController::SetCurrentElementIndex(int index) {
    // Scrolling gets here on each change of position, so an unchanged index must not focus the
    // cell or raise the event again.
    if (index == _currentElementIndex)
        return;
    if (const Ref<IScrollChild> previous = ChildAt(_currentElementIndex))
        previous->ScrollUnFocus();
    _currentElementIndex = index;
    if (const Ref<IScrollChild> current = ChildAt(index)) {
        current->ScrollFocus();
        EventCurrentIndexChanged.Raise(*current);
    }
}

CustomScrollRect& ScrollContentController::Scroll() const {
    return *OrOwn(_scroll, *this);
}

Ref<IScrollChild> ScrollContentController::ChildAt(int index) const {
    return index >= 0 && index < std::ssize(_children) ? _children[index] : nullptr;
}

void ScrollContentController::ScaleByDistance(const IScrollChild& child) const {
    SceneObject& cell = child.GetRect()->Object();
    const float distance = glm::distance(cell.Position(), Scroll().Object().Position());
    cell.SetLocalScale(Vector3(_scaleDispersion.Evaluate(distance)));
}

void ScrollContentController::StartFocus() {
    // A finished routine still fills the handle, so another end of a drag does nothing until
    // StopFocus clears it.
    if (!_focusRoutine && IsActiveAndEnabled() && !_children.empty())
        _focusRoutine = StartRoutine(EaseToCurrent());
}

Routine ScrollContentController::EaseToCurrent() {
    // The delay is skipped when the view rests at either end or beyond it.
    if (const float position = Scroll().HorizontalNormalizedPosition(); position > 0 && position < 1)
        co_await WaitSeconds{_delayBeforeFocus};
    // Read again, since the view may have moved during the delay.
    const float position = Scroll().HorizontalNormalizedPosition();
    if (position < _focuserNormalizeBorders.x || position > _focuserNormalizeBorders.y)
        co_return;

    // Waits until the view slows down. The current cell is looked up only afterwards, since it can
    // change on the way.
    while (glm::length(Scroll().Velocity()) > _maxVelocityForFocus)
        co_await NextFrame{};
    if (const Ref<IScrollChild> current = ChildAt(_currentElementIndex))
        co_await ScrollViewFocusFunctions::FocusOnItemRoutine(Scroll(), current->GetRect(), _focusSpeed);
}

}  // namespace throng
