/*
 * Joins two separate signals, a pointer press on the input area and a click that missed the
 * clickable elements, into one tap. Their handlers only set flags, and DetectTap reads both in
 * LateUpdate, so it does not matter which signal arrives first within a frame. HandleTap then
 * marks the tapper active, restarts the countdown that ends this, and raises OnTapEvent.
 */
#include "framework/retention/tapidle/CommonIdlerLevelInputController.h"

#include "engine/data/Fields.h"
#include "framework/core/time/DelayManager.h"
#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/effects/clickable/CommonClickableGameElementsController.h"
#include "framework/input/CommonInputReader.h"

namespace throng::Idle {

void CommonIdlerLevelInputController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clickableGameElementsController", _clickableGameElementsController);
    fields("inputReader", _inputReader);
    fields("delayDisableTapper", _delayDisableTapper);
    fields("tapImpact", _tapImpact);
}

void CommonIdlerLevelInputController::StartLevel() {
    using Self = CommonIdlerLevelInputController;
    MainGameMonoBehavour::Instance()->LateUpdateEvent.AddUnique(Bind(this, &Self::DetectTap));
    _clickableGameElementsController->OnMissClickEvent.AddUnique(Bind(this, &Self::NoteMiss));
    _clickableGameElementsController->Initialize();
    _inputReader->OnPointerDownEvent.AddUnique(Bind(this, &Self::NoteTouch));
    _inputReader->Initialize();
}

void CommonIdlerLevelInputController::Dispose() {
    MainGameMonoBehavour::Instance()->LateUpdateEvent.RemoveOwner(*this);
    _inputReader->OnPointerDownEvent.RemoveOwner(*this);
    _inputReader->Dispose();
    _clickableGameElementsController->Dispose();
    _clickableGameElementsController->OnMissClickEvent.RemoveOwner(*this);
    _pendingDisable.Stop();
    // A press of which only one half was noted must not complete itself in the next level.
    _isTouchInputArea = _isMissOnGameElement = false;
}

void CommonIdlerLevelInputController::SetIsTapperActive(bool isActive) {
    // Listeners hear only real changes: several taps in quick succession raise true once.
    if (std::exchange(_isTapperActive, isActive) != isActive)
        OnTapperActivityChanged.Raise(isActive);
}

void CommonIdlerLevelInputController::DetectTap() {
    const bool isTap = _isTouchInputArea && _isMissOnGameElement;
    // Cleared whatever the outcome, so that a touch in one frame cannot pair with a miss in a
    // later one. Several presses within one frame count as one tap.
    _isTouchInputArea = _isMissOnGameElement = false;
    if (isTap)
        HandleTap();
}

void CommonIdlerLevelInputController::HandleTap() {
    // Comes before OnTapEvent, so that its listeners already find the tapper active.
    SetIsTapperActive(true);
    if (_delayDisableTapper > 0) {
        // Each tap restarts the countdown. With a delay of 2, taps at 0 and 1.5 seconds keep the
        // tapper active until 3.5.
        _pendingDisable.Stop();
        _pendingDisable = DelayManager::Instance()->ExecuteInTime(_delayDisableTapper,
                                                                  Bind(this, [this] { SetIsTapperActive(false); }));
    }
    _tapImpact.Impact();
    OnTapEvent.Raise();
}

}  // namespace throng::Idle
