#pragma once

#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"

namespace throng {

/// An obstacle that is switched on and off as a whole.
class SwitchableObctacle : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("activeSwitcher", _activeSwitcher);
    }

    void Activate() { SwitchActivity(true); }
    void Deactivate() { SwitchActivity(false); }
    void SwitchActivity(bool isActive) { _activeSwitcher.SwitchActivity(isActive); }

private:
    GameObjectsSwitcher _activeSwitcher;
};

}  // namespace throng
