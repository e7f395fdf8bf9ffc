/*
 * Shows one star as filled or empty and passes a click on its button to OnStarClicked, with the
 * star itself as the argument. It listens to the button only while the component is enabled.
 */
#include "framework/services/rate/RateStarUiElement.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/render/Texture.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void RateStarUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("startButton", _startButton);
    fields("enableStarSprite", _enableStarSprite);
    fields("disableStarSprite", _disableStarSprite);
}

void RateStarUiElement::Refresh(bool isActive) {
    OrOwn(_startButton, *this)->GetComponent<Image>()->SetSprite(isActive ? _enableStarSprite : _disableStarSprite);
}

void RateStarUiElement::OnEnable() {
    OrOwn(_startButton, *this)->OnClick += Bind(this, &RateStarUiElement::OnClick);
}

void RateStarUiElement::OnDisable() {
    // The button may be gone by now, so it is checked here.
    if (const Ref<Button> button = OrOwn(_startButton, *this))
        button->OnClick -= Bind(this, &RateStarUiElement::OnClick);
}

}  // namespace throng
