/*
 * Ties an input reader to a joystick element for as long as the screen part is shown. Show starts
 * the reader and subscribes to its drag, up and down events, and Hide undoes both. Presses and
 * releases go through SetIsInputPressed, which also updates whether the element is active, while
 * subclasses override the handlers to decide what is drawn.
 */
#include "framework/ui/joystick/CommonInputUiControllerBase.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiSpace.h"
#include "framework/input/CommonInputReader.h"
#include "framework/ui/joystick/CommonInputUiElement.h"

namespace throng {

void CommonInputUiControllerBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("inputUiElement", _inputUiElement);
    fields("inputReader", _inputReader);
}

void CommonInputUiControllerBase::Show() {
    _inputReader->Initialize();
    _inputReader->OnDrag.AddUnique(Bind(this, &CommonInputUiControllerBase::OnReaderDrag));
    _inputReader->OnPointerUpEvent.AddUnique(Bind(this, &CommonInputUiControllerBase::ReaderOnOnPointerUpEvent));
    _inputReader->OnPointerDownEvent.AddUnique(Bind(this, &CommonInputUiControllerBase::ReaderOnOnPointerDownEvent));
    SetIsInputPressed(false);
}

void CommonInputUiControllerBase::Hide() {
    // Comes before the handlers are removed, so that a release it reports can still reach
    // ReaderOnOnPointerUpEvent, which clears the pressed flag and the direction.
    _inputReader->OnPointerUp();
    _inputReader->Dispose();
    _inputReader->OnDrag.RemoveOwner(*this);
    _inputReader->OnPointerUpEvent.RemoveOwner(*this);
    _inputReader->OnPointerDownEvent.RemoveOwner(*this);
}

void CommonInputUiControllerBase::TryRefreshDirection() {
    if (_isInputPressed)
        RefreshDirection();
}

Vector2 CommonInputUiControllerBase::ControllerPosition() const {
    return UiSpace::WorldToScreen(Element().GetRectTransform().Object().Position());
}

void CommonInputUiControllerBase::SetIsInputPressed(bool isPressed) {
    // The flag is stored before CanShow is asked, because an override may depend on it, as the
    // floating joystick's does.
    _isInputPressed = isPressed;
    Element().SetActive(CanShow());
}

void CommonInputUiControllerBase::ReaderOnOnPointerUpEvent() {
    SetIsInputPressed(false);
    Element().SetDirection({}, 0);
}

}  // namespace throng
