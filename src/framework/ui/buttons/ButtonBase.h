#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Button;

/// Turns a button's clicks into calls of Click, between its screen's show and hide.
class ButtonBase : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    virtual void Click() {}

    Ref<Button> GetButton() const;

private:
    Ref<Button> _button;
};

}  // namespace throng
