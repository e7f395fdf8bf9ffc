#pragma once

#include "engine/canvas/input/PointerEvents.h"

#include <map>
#include <vector>

namespace throng {

class EventSystem;
struct Touch;

/// Turns each frame's touches into pointer events, while an EventSystem is on.
class PointerDispatcher final : public Tracked {
public:
    PointerDispatcher();

    void Add(EventSystem& system);
    void Remove(EventSystem& system);
    Ref<EventSystem> CurrentSystem() const;

private:
    void Dispatch();
    void Follow(const Touch& touch, float dragThreshold);
    void TurnWheel();

    std::vector<Ref<EventSystem>> _systems;
    std::map<int, PointerEventData> _pointers;  ///< By finger.
    PointerEventData _wheel;
};

}  // namespace throng
