/*
 * Drives the debug menu's button and panel. Both turn a widget's click into an event of their own,
 * which MarketingManager uses to swap one for the other.
 */
#include "framework/services/debug/MarketingMenuElement.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiSpace.h"
#include "engine/canvas/widgets/Button.h"

namespace throng::Marketing {

void MarketingMenuElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("canvas", _canvas);
    fields("canvasGroup", _canvasGroup);
    fields("rectTransform", _rectTransform);
    fields("button", _button);
}

// Changes only the alpha and leaves the canvas object active, so it does not interfere with
// SwitchActivity.
void MarketingMenuElement::SwitchVisibility(bool isVisible) {
    _canvasGroup->SetAlpha(isVisible ? 1 : 0);
}

void MarketingMenuElement::SwitchActivity(bool isActive) {
    _canvas->Object().SetActive(isActive);
}

void MarketingMenuElement::OnBeginDrag(PointerEventData& /*pointer*/) {
    // Disabled for the length of the drag, so that letting go of the button does not count as a
    // click and open the panel.
    _button->SetInteractable(false);
}

void MarketingMenuElement::OnDrag(PointerEventData& pointer) {
    // A mouse can leave the window, and the button would be lost with it.
    const Rect screen = UiSpace::ScreenArea();
    // Clamps each axis on its own: in an area 1080 wide that starts at 0, a pointer at x = 1200
    // puts the button at 1080 and leaves y as it is.
    _rectTransform->Object().SetPosition(UiSpace::ScreenToWorld(glm::clamp(pointer.Position, screen.Min, screen.Max)));
}

void MarketingMenuElement::OnEndDrag(PointerEventData& /*pointer*/) {
    _button->SetInteractable(true);
}

void MarketingMenuElement::OnCreate() {
    _button->OnClick += Bind(this, [this] { OnClicked.Raise(); });
}

void MarketingSettingsElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("canvas", _canvas);
    fields("closeButton", _closeButton);
}

void MarketingSettingsElement::SwitchActivity(bool isActive) {
    _canvas->Object().SetActive(isActive);
}

void MarketingSettingsElement::OnCreate() {
    _closeButton->OnClick += Bind(this, [this] { OnClose.Raise(); });
}

}  // namespace throng::Marketing
