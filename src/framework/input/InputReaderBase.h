#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/events/EventsManager.h"

namespace throng {

struct DragInfo {
    Vector2 Direction;
    Vector2 Offset;  ///< How far the finger is ahead of the smoothed position, in logical pixels.
};

/// A drag reader that learns of presses from the event bus and follows the touch screen itself.
class InputReaderBase : public Component, public IEventHandler, public IFullInititable {
public:
    Event<const DragInfo&> OnDrag;
    Event<> OnPointerUpEvent;
    Event<> OnPointerDownEvent;

    void Describe(Fields& fields) override;
    void Initialize() override;
    /// Ends a drag with no event.
    void Dispose() override;
    void OnEvent(std::string_view key, EventArguments arguments) override;

    bool IsDrag() const { return _isDrag; }

private:
    void FixedUpdate() override;
    void OnPointerDown();
    void OnPointerUp();

    std::string _downEventKey;
    std::string _upEventKey;
    float _coefficientOfConvergence = 0.0125f;
    bool _shouldCalculateDragging = true;

    Vector2 _prevMousePosition;
    bool _isDrag = false;
    int _currentFingerId = 0;
};

}  // namespace throng
