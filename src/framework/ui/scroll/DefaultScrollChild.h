#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/scroll/IScrollChild.h"

namespace throng {

class Canvas;
class SwitchableUiElementBase;

enum class SwitchFocusType {
    None = 0,
    CanvasOverrideSorting = 1,
    CanvasSortingOrder = 2,
    GoSwitcher = 4,
    UiElementSwitcher = 8
};
constexpr bool IsFlags(SwitchFocusType) {
    return true;
}

/// A cell that shows its focus by coming to the front, or by switching objects or an element.
class DefaultScrollChild : public Component, public IScrollChild {
public:
    Event<bool> OnSwitchFocusEvent;

    void Describe(Fields& fields) override;

    Ref<RectTransform> GetRect() const override;
    void ScrollFocus() override { SwitchFocus(true); }
    void ScrollUnFocus() override { SwitchFocus(false); }
    void RefreshFocused() { SwitchFocus(_isFocused); }
    virtual void SwitchFocus(bool isFocused);
    bool IsFocused() const { return _isFocused; }

private:
    Ref<RectTransform> _rect;  ///< Its own by default.
    SwitchFocusType _switchFocusType = SwitchFocusType::None;
    GameObjectsSwitcher _switcher;
    Ref<SwitchableUiElementBase> _switchableUiElement;
    Ref<Canvas> _canvas;
    bool _isFocused = false;
};

}  // namespace throng
