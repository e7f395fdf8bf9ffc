#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace throng {

class Button;
class Sprite;

/// One star of the rate popup.
class RateStarUiElement : public Component {
public:
    Event<RateStarUiElement&> OnStarClicked;

    void Describe(Fields& fields) override;

    void Initialize() { Refresh(false); }
    /// Shows the filled star or the empty one.
    void Refresh(bool isActive);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() { OnStarClicked.Raise(*this); }

    Ref<Button> _startButton;
    Ref<Sprite> _enableStarSprite;
    Ref<Sprite> _disableStarSprite;
};

}  // namespace throng
