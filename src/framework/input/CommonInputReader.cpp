#include "framework/input/CommonInputReader.h"

#include "engine/scene/Time.h"
#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/input/ButtonPointerListener.h"

#include <algorithm>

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
    _fingerSamples.fill({Time::Now(), pointer->Position});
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
    const Vector2 position = Time::IsInPhysicsStep() ? FingerOverStep() : PointerPosition();
    const Vector2 lag = position - _currentState.PrevPointerPosition;
    const Vector2 offset = position - _currentState.SourceInputPosition;
    _currentState.PrevPointerPosition += lag * Clamp01(_coefficientOfConvergence);
    OnDrag.Raise({position, Normalized(lag), lag, Normalized(offset), offset, glm::length(offset)});
}

void CommonInputReader::Update() {
    if (!_isInitialized || !IsDrag() || !_currentState.IsFingerDown())
        return;
    if (_fingerSamples.back().Time < Time::Now())
        std::ranges::rotate(_fingerSamples, _fingerSamples.begin() + 1);
    _fingerSamples.back() = {Time::Now(), PointerPosition()};
}

// The steps of a frame are run at its start, for time that went by over this frame and the one before, while the
// finger is seen once a frame: a step that took the finger of its frame would, at 50 steps a second and 60 frames, see
// some positions twice and others never, and a swipe would carry further or less by where the steps fell.
Vector2 CommonInputReader::FingerOverStep() const {
    const double end = Time::Now() - Time::Unsimulated();
    const double start = end - Time::FixedDelta();
    // This frame's sight holds since the last recorded one, and the oldest for all time before it. Summed as ways from
    // this frame's, so that a finger at rest is where it is to the last bit.
    const Vector2 now = PointerPosition();
    Vector2 away;
    double since = std::max(start, _fingerSamples.back().Time);
    for (int i = std::ssize(_fingerSamples) - 1; i >= 0 && since > start; --i) {
        const double until = since;
        since = i > 0 ? std::max(start, _fingerSamples[i - 1].Time) : start;
        away += (_fingerSamples[i].Position - now) * static_cast<float>(std::max(0.0, until - since));
    }
    return now + away / static_cast<float>(end - start);
}

}  // namespace throng
