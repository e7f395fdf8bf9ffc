#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/Timer.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <memory>

namespace throng {

class CommonInputReader;
class ComplexSwitchableByInputImpl;
class SwitchableUiElementBase;

/// A screen part that follows the presses on an input reader, which it runs while its screen shows.
class InputBoundUiElement : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    /// Drops the change that a release has scheduled.
    virtual void StopAll() { _delayTimer.reset(); }

protected:
    virtual void OnPressed() = 0;
    virtual void OnReleased() = 0;

    bool ShouldShowOnDefault() const { return _shouldShowOnDefault; }
    /// In scaled seconds. With no delay, the change never comes.
    void Schedule(float delay, Action<> change);

private:
    Ref<CommonInputReader> _inputReader;
    bool _shouldShowOnDefault = false;
    std::unique_ptr<CustomUpdate::Timer> _delayTimer;
};

/// An element, such as a hint, that goes when the player touches and comes back some time after the release.
class SwitchableByInputUiElement : public InputBoundUiElement {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    virtual void SwitchActivity(bool isActive);

private:
    void OnPressed() override;
    void OnReleased() override;

    Ref<SwitchableUiElementBase> _switcher;
    float _delayToShow = 0;
};

/// An element that is on while the player touches, or off if inverse, in a way that data chooses.
class ComplexSwitchableByInputUiElement : public InputBoundUiElement {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    void StopAll() override;
    virtual void SwitchActivity(bool isActive, bool isAnimate);
    bool GetActivity(bool isActive) const { return isActive != _inverse; }

private:
    void OnPressed() override;
    void OnReleased() override;

    float _delayToChange = 0;
    bool _inverse = false;
    std::shared_ptr<ComplexSwitchableByInputImpl> _impl;
};

}  // namespace throng
