#pragma once

#include "engine/base/Math.h"

#include <span>
#include <string>
#include <vector>

namespace throng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are in logical pixels from the bottom left corner.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
    Vector2 Delta;  ///< Since the last frame.

    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

/// Turns the platform's input events into a state for each frame. A finger changes phase at most once a frame, so a
/// tap that is quicker than a frame is still seen as Began and then as Ended.
class TouchScreen {
public:
    /// The fingers of this frame, oldest first, including those that lifted in it.
    std::span<const Touch> Touches() const { return _touches; }
    /// The oldest finger, or null.
    const Touch* Primary() const { return _touches.empty() ? nullptr : &_touches.front(); }
    /// Where the primary finger is or last was; on a desktop, where the mouse is.
    Vector2 PointerPosition() const { return _pointerPosition; }
    /// This frame's turn of the mouse wheel, in notches.
    Vector2 WheelDelta() const { return _wheel; }
    /// This frame's typing as UTF-8, with '\b' for a deletion and '\n' for the enter key.
    const std::string& TypedText() const { return _typed; }

    bool IsMultiTouchEnabled() const { return _isMultiTouchEnabled; }
    /// When off, a second finger is ignored.
    void SetMultiTouchEnabled(bool isEnabled) { _isMultiTouchEnabled = isEnabled; }

    // The platform reports with these; they take effect in BeginFrame.
    void Press(int fingerId, Vector2 position);
    void Move(int fingerId, Vector2 position);
    void Release(int fingerId, Vector2 position);
    void CancelAll();
    void TurnWheel(Vector2 notches) { _pendingWheel += notches; }
    void Type(std::string_view text) { _pendingTyped += text; }

    void BeginFrame();

private:
    /// False when the report must wait, because its finger has already begun or ended in this frame.
    bool TryApply(const Touch& report);

    std::vector<Touch> _touches;
    std::vector<Touch> _pending;
    Vector2 _pointerPosition;
    Vector2 _wheel;
    Vector2 _pendingWheel;
    std::string _typed;
    std::string _pendingTyped;
    bool _isMultiTouchEnabled = true;
};

}  // namespace throng
