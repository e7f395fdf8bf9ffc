/*
 * Defines the interchangeable displays behind an element that reacts to input. Callers use
 * SwitchActivity, which stops the old change and then lets the concrete kind draw the new state in
 * Refresh. The other hooks do nothing by default, so a kind overrides just those it needs.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace throng {

class Image;
class SwitchableUiElementBase;

/// How a ComplexSwitchableByInputUiElement shows its state.
class ComplexSwitchableByInputImpl : public Describable {
public:
    virtual void Show() {}
    virtual void Hide() {}
    virtual void StopAll() {}

    void SwitchActivity(bool isActive, bool isAnimate) {
        // Without this, a tween left from the previous change could go on writing over a colour
        // that Refresh has just set directly.
        StopAll();
        Refresh(isActive, isAnimate);
    }

protected:
    virtual void Refresh(bool isActive, bool isAnimate) = 0;
};

/// Tints an image.
class ImageColorComplexSwitchableByInputImpl : public ComplexSwitchableByInputImpl {
public:
    void Describe(Fields& fields) override;

    // This also runs on a default Tween, before the first animated change.
    void StopAll() override { _tweener.Kill(); }

private:
    void Refresh(bool isActive, bool isAnimate) override;

    float _showDuration = 0;
    float _hideDuration = 0;
    Ref<Image> _image;
    Color _activeColor{1, 1, 1, 1};
    // The same white as the active colour but with zero alpha, so by default a switch fades the
    // image instead of changing its hue.
    Color _disabledColor{1, 1, 1, 0};
    Tween _tweener;
};

/// Switches a switchable, with no animation of its own.
class SwitcherComplexSwitchableByInputImpl : public ComplexSwitchableByInputImpl {
public:
    void Describe(Fields& fields) override;

private:
    void Refresh(bool isActive, bool isAnimate) override;

    Ref<SwitchableUiElementBase> _switchable;
};

}  // namespace throng
