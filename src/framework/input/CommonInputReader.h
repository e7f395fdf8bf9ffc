#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/time/UpdateTypes.h"

#include <array>

namespace throng {

class ButtonPointerListener;
struct PointerEventData;

/// One tick of a drag, in logical pixels.
struct NewInputInfo {
    Vector2 MousePosition;
    Vector2 FrameDelta;  ///< The unit vector of RealDelta.
    Vector2 RealDelta;   ///< How far the finger is ahead of the smoothed position that trails it.
    Vector2 Direction;   ///< The unit vector of FullOffset.
    Vector2 FullOffset;  ///< From where the drag began.
    float Magnitude = 0;
};

/// Turns the presses on one touch area (a ButtonPointerListener with the same keys) into a drag.
/// A drag survives being stopped and started again for as long as its finger stays down.
class CommonInputReader : public Component, public IFullInititable {
public:
    Event<const NewInputInfo&> OnDrag;
    Event<> OnPointerUpEvent;
    Event<Vector2> OnPointerDownEvent;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    bool IsDrag() const { return _currentState.IsDrag; }
    bool IsPressed() const { return bool(_currentState.PointerData); }
    Vector2 PointerPosition() const;
    /// Ends the drag, if there is one.
    void OnPointerUp();

private:
    struct InputReaderState {
        Vector2 PrevPointerPosition;  ///< The smoothed position.
        Vector2 SourceInputPosition;
        bool IsDrag = false;
        Ref<PointerEventData> PointerData;
        Vector2 PressPosition;  ///< Tells this press from the finger's later ones, which reuse its record.

        bool IsFingerDown() const;
    };

    void OnListenerDown(const std::string& key, ButtonPointerListener& listener);
    void OnListenerUp(const std::string& key, ButtonPointerListener& listener);
    void StartDrag(Ref<PointerEventData> pointer);
    void EndDragIfFingerHasLifted();
    void Tick();
    /// Notes where this frame saw the finger.
    void Update() override;
    /// Where the finger was over the time that the running physics step stands for, as the frames saw it.
    Vector2 FingerOverStep() const;

    /// A frame's sight of the finger, which holds from the frame before it up to its own time.
    struct FingerSample {
        double Time = 0;
        Vector2 Position;
    };

    std::string _downEventKey;
    std::string _upEventKey;
    float _coefficientOfConvergence = 0.0125f;  ///< The share of its lag that the smoothed position makes up each tick.
    bool _shouldCalculateDragging = true;
    bool _useOnlyOneTap = true;  ///< When off, a drag passes to another finger as its own lifts.
    EngineUpdateType _updateType = EngineUpdateType::Fixed;

    bool _isInitialized = false;
    InputReaderState _currentState;
    InputReaderState _savedState;
    /// The last frames' sights of the finger, the newest last: a physics step may stand for time before this frame.
    std::array<FingerSample, 3> _fingerSamples;
};

}  // namespace throng
