#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// Calls Start and the three ticks of the enabled components, in execution order.
class ComponentTicker {
public:
    /// Takes in a component that has just been enabled. It leaves by itself when it is disabled or destroyed.
    void Add(Component& component);

    void RunStarts();
    void RunFixedUpdates() { Run(_physics); }
    void RunUpdates() { Run(_frame); }
    void RunLateUpdates() { Run(_late); }

private:
    struct Entry {
        Ref<Component> Target;
        int Order = 0;
    };

    struct TickList {
        Component::Tick Bit;
        void (Component::*Callback)();
        std::vector<Entry> Entries;
        std::vector<Entry> Arrivals;  ///< They join at the start of the next pass.
    };

    void List(const Entry& entry);
    void Run(TickList& list);
    void Admit(std::vector<Entry>& entries, std::vector<Entry>& arrivals);

    std::vector<Entry> _toStart;
    std::vector<Entry> _starting;
    TickList _physics{Component::PhysicsTick, &Component::FixedUpdate};
    TickList _frame{Component::FrameTick, &Component::Update};
    TickList _late{Component::LateTick, &Component::LateUpdate};
    // Kept for their room.
    std::vector<Entry> _merged;
    std::vector<int> _arrivingOrders;
};

}  // namespace throng
