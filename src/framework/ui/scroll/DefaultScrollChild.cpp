/*
 * Turns a cell's focus on or off by applying the effects picked in its flags, which can be
 * combined. ScrollFocus and ScrollUnFocus both go through SwitchFocus, which stores the state that
 * RefreshFocused later applies again.
 */
#include "framework/ui/scroll/DefaultScrollChild.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void DefaultScrollChild::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rect", _rect);
    fields("switchFocusType", _switchFocusType);
    fields("switcher", _switcher);
    fields("switchableUiElement", _switchableUiElement);
    fields("canvas", _canvas);
}

Ref<RectTransform> DefaultScrollChild::GetRect() const {
    return OrOwnAdded(_rect, *this);
}

void DefaultScrollChild::SwitchFocus(bool isFocused) {
    _isFocused = isFocused;
    if (_canvas && HasAny(_switchFocusType, SwitchFocusType::CanvasOverrideSorting))
        _canvas->SetOverrideSorting(isFocused);
    if (_canvas && HasAny(_switchFocusType, SwitchFocusType::CanvasSortingOrder))
        _canvas->SetSortingOrder(isFocused ? 1 : 0);
    if (HasAny(_switchFocusType, SwitchFocusType::GoSwitcher))
        _switcher.SwitchActivity(isFocused);
    if (_switchableUiElement && HasAny(_switchFocusType, SwitchFocusType::UiElementSwitcher))
        _switchableUiElement->SwitchActivity(isFocused);
    // Raised after the effects are applied, and on each call, so listeners also hear one that
    // repeats the current state.
    OnSwitchFocusEvent.Raise(isFocused);
}

}  // namespace throng
