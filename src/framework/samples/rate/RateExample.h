#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Button;

namespace Rate::Example {

/// Marks the root of the example.
class RateExampleController : public Component {};

/// A button that leads straight to the store's page.
class RateExampleControllerUi : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Button> _button;
};

}  // namespace Rate::Example

}  // namespace throng
