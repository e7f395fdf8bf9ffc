#pragma once

#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

#include <vector>

namespace throng {

class Animator;

/// Runs an animator from its start while on.
class SwitchableUiAnimator : public SwitchableUiElementBase {
public:
    void Describe(Fields& fields) override;

private:
    void SetActivity(bool isActive) override;

    Ref<Animator> _animator;
};

/// Enables components.
class SwitchableUiBehaviourElement : public SwitchableUiElementBase {
public:
    void Describe(Fields& fields) override;

private:
    void SetActivity(bool isActive) override;

    std::vector<Ref<Component>> _behaviours;
};

/// Shows one of two groups of objects.
class SwitchableUiGoElement : public SwitchableUiElementBase {
public:
    void Describe(Fields& fields) override;

private:
    void SetActivity(bool isActive) override { _switcher.SwitchActivity(isActive); }

    GameObjectsSwitcher _switcher;
};

/// Switches other switchables, each of which may invert the state again.
class SwitchableUiGroupElement : public SwitchableUiElementBase {
public:
    void Describe(Fields& fields) override;

private:
    void SetActivity(bool isActive) override;

    std::vector<Ref<SwitchableUiElementBase>> _switchableUiElements;
};

}  // namespace throng
