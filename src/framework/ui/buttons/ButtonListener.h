#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace throng {

/// Reports presses on its object.
class ButtonListener : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    Event<> EventPointerDown;
    /// Also raised when the game loses focus, so that a press cannot stay held.
    Event<> EventPointerUp;
    Event<> EventPointerClick;

    void OnPointerDown(PointerEventData&) override { EventPointerDown.Raise(); }
    void OnPointerUp(PointerEventData&) override { EventPointerUp.Raise(); }
    void OnPointerClick(PointerEventData&) override { EventPointerClick.Raise(); }

private:
    void OnApplicationPause(bool isPaused) override {
        if (isPaused)
            EventPointerUp.Raise();
    }
};

}  // namespace throng
