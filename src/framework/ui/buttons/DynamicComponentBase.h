#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace throng {

class ButtonListener;

/// Reacts, while it is enabled, to the presses that its listeners report.
class DynamicComponentBase : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnPointerUp() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerClick() {}

private:
    std::vector<Ref<ButtonListener>> _buttonListeners;  ///< By default, the one on this object.
};

}  // namespace throng
