/*
 * Implements a joystick that stays in place, one that moves to the point of a press, and one that
 * also returns to its start on release. The fixed one stores a raw offset and splits it into
 * direction and magnitude when drawing, while the floating ones take both from the drag info. A
 * press zeroes the stored input and draws it, so that an earlier drag does not show.
 */
#include "framework/ui/joystick/CommonInputUiControllers.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiSpace.h"
#include "framework/input/CommonInputReader.h"
#include "framework/ui/joystick/CommonInputUiElement.h"

namespace throng {

void CommonInputUiControllerFixed::Describe(Fields& fields) {
    CommonInputUiControllerBase::Describe(fields);
    fields("directionType", _directionType);
}

void CommonInputUiControllerFixed::Show() {
    CommonInputUiControllerBase::Show();
    Element().SetDirection({}, 0);
}

void CommonInputUiControllerFixed::RefreshDirection() {
    // An offset of (30, 40) is passed on as the direction (0.6, 0.8) and the magnitude 50.
    Element().SetDirection(Normalized(_currentDirection), glm::length(_currentDirection));
}

void CommonInputUiControllerFixed::OnReaderDrag(const NewInputInfo& info) {
    // With None neither branch runs, so the direction stays at the zero that the press stored.
    if (_directionType == DirectionCalculateType::OffsetFromThis)
        _currentDirection = info.MousePosition - ControllerPosition();
    else if (_directionType == DirectionCalculateType::InputOffset)
        _currentDirection = info.FullOffset;
    RefreshDirection();
}

void CommonInputUiControllerFixed::ReaderOnOnPointerDownEvent(Vector2) {
    SetIsInputPressed(true);
    _currentDirection = {};
    RefreshDirection();
}

void CommonInputUiControllerFloating::Describe(Fields& fields) {
    CommonInputUiControllerBase::Describe(fields);
    fields("shouldHide", _shouldHide);
}

void CommonInputUiControllerFloating::RefreshDirection() {
    Element().SetDirection(_inputDirection, _inputMagnitude);
}

void CommonInputUiControllerFloating::OnReaderDrag(const NewInputInfo& info) {
    _inputDirection = info.Direction;
    _inputMagnitude = info.Magnitude;
    // A drag that comes without a press is stored but not drawn, and the next press clears it.
    TryRefreshDirection();
}

void CommonInputUiControllerFloating::ReaderOnOnPointerDownEvent(Vector2 screenPosition) {
    SetIsInputPressed(true);
    Element().GetRectTransform().Object().SetPosition(UiSpace::ScreenToWorld(screenPosition));
    _inputDirection = {};
    _inputMagnitude = 0;
    RefreshDirection();
}

void CommonInputUiControllerFloatingFixed::Create() {
    // Has to be read before the first press or release, since the one moves the joystick and the
    // other puts it back to this value.
    _startPosition = Element().GetRectTransform().AnchoredPosition();
}

void CommonInputUiControllerFloatingFixed::SetIsInputPressed(bool isPressed) {
    CommonInputUiControllerFloating::SetIsInputPressed(isPressed);
    // Show reaches this too, through the base class's call with false, so Create must have stored
    // the position before the first Show.
    if (!isPressed)
        Element().GetRectTransform().SetAnchoredPosition(_startPosition);
}

}  // namespace throng
