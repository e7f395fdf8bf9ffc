/*
 * Implements two ways to show an on/off state: one colours an image, at once or by a tween, and
 * the other hands the state to a switchable. Both Refresh methods are reached through the base's
 * SwitchActivity, which first stops what still runs.
 */
#include "framework/ui/state/ComplexSwitchableByInputImpl.h"

#include "engine/canvas/UiTweens.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/data/Fields.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void ImageColorComplexSwitchableByInputImpl::Describe(Fields& fields) {
    fields("showDuration", _showDuration);
    fields("hideDuration", _hideDuration);
    fields("image", _image);
    fields("activeColor", _activeColor);
    fields("disabledColor", _disabledColor);
}

void ImageColorComplexSwitchableByInputImpl::Refresh(bool isActive, bool isAnimate) {
    const Color color = isActive ? _activeColor : _disabledColor;
    // The tween is kept so that StopAll can kill it before the next change. The duration goes with
    // the target state: turning off takes _hideDuration.
    if (isAnimate)
        _tweener = Tweens::Tint(_image, color, isActive ? _showDuration : _hideDuration);
    else
        _image->SetColor(color);
}

void SwitcherComplexSwitchableByInputImpl::Describe(Fields& fields) {
    fields("switchable", _switchable);
}

void SwitcherComplexSwitchableByInputImpl::Refresh(bool isActive, bool /*isAnimate*/) {
    // The switchable may still turn the state round through its own inverse flag.
    _switchable->SwitchActivity(isActive);
}

}  // namespace throng
