#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace throng {

class Button;
class Canvas;
class CanvasGroup;
class RectTransform;

namespace Marketing {

/// The button that opens the debug menu. It can be dragged out of the way.
class MarketingMenuElement : public Component, public IDragHandler {
public:
    Event<> OnClicked;

    void Describe(Fields& fields) override;
    /// Invisible, it still takes touches.
    void SwitchVisibility(bool isVisible);
    void SwitchActivity(bool isActive);

    void OnBeginDrag(PointerEventData& pointer) override;
    void OnDrag(PointerEventData& pointer) override;
    void OnEndDrag(PointerEventData& pointer) override;

private:
    void OnCreate() override;

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<RectTransform> _rectTransform;
    Ref<Button> _button;
};

/// The debug menu's panel.
class MarketingSettingsElement : public Component {
public:
    Event<> OnClose;

    void Describe(Fields& fields) override;
    void SwitchActivity(bool isActive);

private:
    void OnCreate() override;

    Ref<Canvas> _canvas;
    Ref<Button> _closeButton;
};

}  // namespace Marketing

}  // namespace throng
