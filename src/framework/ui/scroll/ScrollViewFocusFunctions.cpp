/*
 * Works out the normalized position that centres a point or an item in a scroll view, and moves
 * there at once or over several frames. Points are measured from the content's minimum corner in
 * its own units, and an item is reduced to such a point first.
 */
#include "framework/ui/scroll/ScrollViewFocusFunctions.h"

#include "engine/scene/Time.h"
#include "framework/ui/scroll/CustomScrollRect.h"

namespace throng {

namespace ScrollViewFocusFunctions {

Vector2 CalculateFocusedScrollPosition(CustomScrollRect& scrollView, Vector2 focusPoint) {
    const RectTransform& content = *scrollView.Content();
    const Vector2 scale(content.Object().LocalScale());
    const Vector2 viewSize = content.ParentRect()->Size();
    // Scaled into the parent's units. Content 1000 wide in a parent of 400 hides 600: a point at
    // 500 gives 300 / 600 = 0.5, and one at 100 gives -100 / 600, clamped to 0.
    const Vector2 hidden = content.Size() * scale - viewSize;
    const Vector2 scrolled = focusPoint * scale - viewSize * 0.5f;

    // An axis that can't scroll or hides nothing keeps its current position, which also avoids a
    // division by zero.
    Vector2 position = scrollView.NormalizedPosition();
    for (const int axis : {HorizontalAxis, VerticalAxis}) {
        if (scrollView.CanScroll(axis) && hidden[axis] > 0)
            position[axis] = Clamp01(scrolled[axis] / hidden[axis]);
    }
    return position;
}

Vector2 CalculateFocusedScrollPosition(CustomScrollRect& scrollView, const RectTransform& item) {
    const RectTransform& content = *scrollView.Content();
    const Vector3 worldCenter = item.Object().TransformPoint({item.GetRect().Center(), 0});
    const Vector2 center(content.Object().InverseTransformPoint(worldCenter));
    return CalculateFocusedScrollPosition(scrollView, center - content.GetRect().Min);
}

void FocusAtPoint(CustomScrollRect& scrollView, Vector2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(CustomScrollRect& scrollView, const RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Routine FocusAtPointRoutine(Ref<CustomScrollRect> scrollView, Vector2 focusPoint, float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(*scrollView, focusPoint), speed);
}

Routine FocusOnItemRoutine(Ref<CustomScrollRect> scrollView, Ref<RectTransform> item, float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(*scrollView, *item), speed);
}

Routine LerpToScrollPositionRoutine(Ref<CustomScrollRect> scrollView, Vector2 targetNormalizedPos, float speed) {
    const Vector2 start = scrollView->NormalizedPosition();
    float progress = 0;
    while (progress < 1) {
        const float left = 1 - progress;
        // Fast at first, then slowing: at a progress of 0.5 the view has covered 0.75 of the way.
        scrollView->SetNormalizedPosition(Lerp(start, targetNormalizedPos, 1 - left * left));
        co_await NextFrame{};
        // The view may have gone during the wait.
        if (!scrollView)
            co_return;
        progress += speed * Time::UnscaledDelta();
    }
    // The loop ends before showing a progress of 1, so this lands exactly on the target.
    scrollView->SetNormalizedPosition(targetNormalizedPos);
}

}  // namespace ScrollViewFocusFunctions

}  // namespace throng
