/*
 * Looks up the object's RectTransform on first use and keeps it, so that later calls and layout
 * requests reuse it.
 */
#include "engine/canvas/UiComponent.h"

#include "engine/canvas/layout/Layout.h"

namespace throng {

RectTransform& UiComponent::GetRectTransform() const {
    if (!_ownRect)
        _ownRect = RectTransform::Of(Object());
    return *_ownRect;
}

void UiComponent::MarkLayoutDirty() const {
    if (Object().IsActive())
        Layout::MarkForRebuild(GetRectTransform());
}

}  // namespace throng
