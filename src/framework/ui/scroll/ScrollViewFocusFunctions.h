#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace throng {

class CustomScrollRect;
class RectTransform;

/// Brings an item or a point to the middle of a scroll view, as far as the content's edges allow. Points are measured
/// from the content's bottom left corner. A speed is the share of the way's time that passes in a real second.
namespace ScrollViewFocusFunctions {

Vector2 CalculateFocusedScrollPosition(CustomScrollRect& scrollView, Vector2 focusPoint);
Vector2 CalculateFocusedScrollPosition(CustomScrollRect& scrollView, const RectTransform& item);

void FocusAtPoint(CustomScrollRect& scrollView, Vector2 focusPoint);
void FocusOnItem(CustomScrollRect& scrollView, const RectTransform& item);

Routine FocusAtPointRoutine(Ref<CustomScrollRect> scrollView, Vector2 focusPoint, float speed);
Routine FocusOnItemRoutine(Ref<CustomScrollRect> scrollView, Ref<RectTransform> item, float speed);
/// Starts fast and slows down to the target.
Routine LerpToScrollPositionRoutine(Ref<CustomScrollRect> scrollView, Vector2 targetNormalizedPos, float speed);

}  // namespace ScrollViewFocusFunctions

}  // namespace throng
