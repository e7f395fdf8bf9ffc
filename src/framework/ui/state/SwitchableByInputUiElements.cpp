/*
 * Turns presses on an input reader into on/off changes of a display. The base class subscribes in
 * Show, unsubscribes in Hide and owns the one delay timer, while the derived classes decide what a
 * press and a release mean. In both, a press cancels the timer and acts at once, and a release
 * acts through Schedule after a delay.
 */
#include "framework/ui/state/SwitchableByInputUiElements.h"

#include "engine/data/Fields.h"
#include "framework/input/CommonInputReader.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/state/ComplexSwitchableByInputImpl.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void InputBoundUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("inputReader", _inputReader);
    fields("shouldShowOnDefault", _shouldShowOnDefault);
}

void InputBoundUiElement::Show() {
    const Ref<CommonInputReader> reader = OrOwn(_inputReader, *this);
    // Matched by the Dispose in Hide, so the two calls have to stay paired.
    reader->Initialize();
    reader->OnPointerDownEvent.AddUnique(Bind(this, &InputBoundUiElement::OnPressed));
    reader->OnPointerUpEvent.AddUnique(Bind(this, &InputBoundUiElement::OnReleased));
}

void InputBoundUiElement::Hide() {
    const Ref<CommonInputReader> reader = OrOwn(_inputReader, *this);
    reader->OnPointerDownEvent.RemoveOwner(*this);
    reader->OnPointerUpEvent.RemoveOwner(*this);
    reader->Dispose();
    // This keeps a scheduled change from arriving after the screen has hidden. The call is
    // virtual, so the complex kind also stops its implementation here.
    StopAll();
}

void InputBoundUiElement::Schedule(float delay, Action<> change) {
    // At most one change is pending at a time. The old one is dropped even when the new delay is
    // zero or less.
    StopAll();
    if (delay <= 0)
        return;
    _delayTimer = std::make_unique<CustomUpdate::Timer>(delay);
    _delayTimer->OnComplete += std::move(change);
    _delayTimer->Start();
}

void SwitchableByInputUiElement::Describe(Fields& fields) {
    InputBoundUiElement::Describe(fields);
    fields("switcher", _switcher);
    fields("delayToShow", _delayToShow);
}

void SwitchableByInputUiElement::Show() {
    InputBoundUiElement::Show();
    SwitchActivity(ShouldShowOnDefault());
}

void SwitchableByInputUiElement::SwitchActivity(bool isActive) {
    OrOwn(_switcher, *this)->SwitchActivity(isActive);
}

void SwitchableByInputUiElement::OnPressed() {
    // Without this, a quick second press would not hold the element off. With a delay of 2, a
    // release at 0 and a press at 1, the timer due at 2 would show it during the press.
    StopAll();
    SwitchActivity(false);
}

void SwitchableByInputUiElement::OnReleased() {
    Schedule(_delayToShow, Bind(this, [this] { SwitchActivity(true); }));
}

void ComplexSwitchableByInputUiElement::Describe(Fields& fields) {
    InputBoundUiElement::Describe(fields);
    fields("delayToChange", _delayToChange);
    fields("inverse", _inverse);
    // Show, Hide and StopAll use the implementation unchecked, so data has to supply one.
    fields("impl", _impl);
}

void ComplexSwitchableByInputUiElement::Show() {
    InputBoundUiElement::Show();
    _impl->Show();
    // The start state appears at once, with no animation. It does not go through GetActivity, so
    // _inverse has no effect on it.
    SwitchActivity(ShouldShowOnDefault(), false);
}

void ComplexSwitchableByInputUiElement::Hide() {
    // The base's Hide calls StopAll, so the implementation is stopped before its own Hide runs.
    InputBoundUiElement::Hide();
    _impl->Hide();
}

void ComplexSwitchableByInputUiElement::StopAll() {
    InputBoundUiElement::StopAll();
    _impl->StopAll();
}

void ComplexSwitchableByInputUiElement::SwitchActivity(bool isActive, bool isAnimate) {
    _impl->SwitchActivity(isActive, isAnimate);
}

void ComplexSwitchableByInputUiElement::OnPressed() {
    StopAll();
    // With _inverse off, a press gives true and a release false; with it on, a press gives false
    // and a release true.
    SwitchActivity(GetActivity(true), true);
}

void ComplexSwitchableByInputUiElement::OnReleased() {
    // Schedule calls StopAll first, so a release also stops an animation that the press began, and
    // the next one starts when the delay is over.
    Schedule(_delayToChange, Bind(this, [this] { SwitchActivity(GetActivity(false), true); }));
}

}  // namespace throng
