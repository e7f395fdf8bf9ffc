#include "framework/input/CommonInputReader.h"

#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/input/ButtonPointerListener.h"

namespace throng {

bool CommonInputReader::InputReaderState::IsFingerDown() const {
    return PointerData && PointerData->IsDown && PointerData->PressPosition == PressPosition;
}

void CommonInputReader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("downEventKey", _downEventKey);
    fields("upEventKey", _upEventKey);
    fields("coefficientOfConvergence", _coefficientOfConvergence);
    fields("shouldCalculateDragging", _shouldCalculateDragging);
    fields("useOnlyOneTap", _useOnlyOneTap);
    fields("updateType", _updateType);
}

void CommonInputReader::Initialize() {
    if (std::exchange(_isInitialized, true))
        return;
    ButtonPointerListener::OnDown() += Bind(this, &CommonInputReader::OnListenerDown);
    ButtonPointerListener::OnUp() += Bind(this, &CommonInputReader::OnListenerUp);
    MainGameMonoBehavour::Instance()->AddUpdater(_updateType, Bind(this, &CommonInputReader::Tick));
    if (_savedState.IsFingerDown()) {
        _currentState = _savedState;
        OnPointerDownEvent.Raise(_currentState.SourceInputPosition);
    }
}

void CommonInputReader::Dispose() {
    if (!std::exchange(_isInitialized, false))
        return;
    ButtonPointerListener::OnDown() -= Bind(this, &CommonInputReader::OnListenerDown);
    ButtonPointerListener::OnUp() -= Bind(this, &CommonInputReader::OnListenerUp);
    MainGameMonoBehavour::Instance()->RemoveUpdater(_updateType, Bind(this, &CommonInputReader::Tick));
    _savedState = _currentState;
    OnPointerUp();
}

Vector2 CommonInputReader::PointerPosition() const {
    return _currentState.PointerData->Position;
}

void CommonInputReader::OnPointerUp() {
    if (!std::exchange(_currentState.IsDrag, false))
        return;
    _currentState.PointerData = nullptr;
    OnPointerUpEvent.Raise();
}

void CommonInputReader::OnListenerDown(const std::string& key, ButtonPointerListener& listener) {
    EndDragIfFingerHasLifted();
    if (key == _downEventKey && !(_useOnlyOneTap && IsDrag()) && listener.PointersCounts() == 1)
        StartDrag(listener.ProcessPointer());
}

void CommonInputReader::OnListenerUp(const std::string& key, ButtonPointerListener& listener) {
    if (key != _upEventKey || !IsDrag())
        return;
    if (_useOnlyOneTap || listener.PointersCounts() == 0) {
        OnPointerUp();
    } else if (listener.ProcessPointer() == _currentState.PointerData) {
        OnPointerUp();
        StartDrag(listener.LastPointer());
    }
}

void CommonInputReader::StartDrag(Ref<PointerEventData> pointer) {
    _currentState = {pointer->Position, pointer->Position, true, pointer, pointer->PressPosition};
    OnPointerDownEvent.Raise(pointer->Position);
}

void CommonInputReader::EndDragIfFingerHasLifted() {
    // The touch area says nothing of a finger that lifts while the area is switched off.
    if (IsDrag() && !_currentState.IsFingerDown())
        OnPointerUp();
}

void CommonInputReader::Tick() {
    EndDragIfFingerHasLifted();
    if (!_shouldCalculateDragging || !IsDrag())
        return;
    const Vector2 position = PointerPosition();
    const Vector2 lag = position - _currentState.PrevPointerPosition;
    const Vector2 offset = position - _currentState.SourceInputPosition;
    _currentState.PrevPointerPosition += lag * Clamp01(_coefficientOfConvergence);
    OnDrag.Raise({position, Normalized(lag), lag, Normalized(offset), offset, glm::length(offset)});
}

}  // namespace throng
