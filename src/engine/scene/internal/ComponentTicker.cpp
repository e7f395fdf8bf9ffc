/*
 * Holds enabled components in vectors sorted by execution order and calls them from there. Add
 * queues a component for its first Start, or hands one that has started before to List, which
 * files it under the ticks it wants. RunStarts empties the queue and lists what it starts; Run
 * calls one tick list and drops entries that no longer belong. The bits in _listedTicks say which
 * lists hold a component, so List and Run must keep them true to the lists.
 */
#include "engine/scene/internal/ComponentTicker.h"

#include "engine/scene/Engine.h"
#include "engine/scene/EngineSettings.h"

#include <algorithm>
#include <iterator>

namespace throng {

namespace {

// A type without a setting gets 0, so negative orders run before it and positive ones after.
int ExecutionOrderOf(const Component& component) {
    const auto& orders = Engine::Current().Settings().ExecutionOrder;
    const auto found = orders.find(component.GetTypeInfo().Name);
    return found == orders.end() ? 0 : found->second;
}

}  // namespace

void ComponentTicker::Add(Component& component) {
    if (!component._isStarted)
        _toStart.push_back({component, ExecutionOrderOf(component)});
    else if (component._ticks != component._listedTicks)
        List({component, ExecutionOrderOf(component)});
}

void ComponentTicker::RunStarts() {
    // A Start may enable further components, which land in _toStart while _starting is walked;
    // looping until it is empty starts them in this same call.
    while (!_toStart.empty()) {
        Admit(_starting, _toStart);
        for (const Entry& entry : _starting) {
            Component* component = entry.Target.Get();
            // The exchange comes last, so a component disabled before its turn stays unstarted and
            // Add queues it again. A second entry for one already started is skipped here.
            if (!component || !component->_isRunning || std::exchange(component->_isStarted, true))
                continue;
            List(entry);
            RunGuarded(component->Object(), [&] { component->Start(); });
        }
        _starting.clear();
    }
}

void ComponentTicker::List(const Entry& entry) {
    Component& component = *entry.Target;
    for (TickList* list : {&_physics, &_frame, &_late}) {
        // Wanting frame and late while listed for frame leaves only the late bit, so nothing is
        // listed twice.
        if (component._ticks & ~component._listedTicks & list->Bit) {
            component._listedTicks |= list->Bit;
            list->Arrivals.push_back(entry);
        }
    }
}

void ComponentTicker::Run(TickList& list) {
    Admit(list.Entries, list.Arrivals);
    std::size_t kept = 0;
    for (const Entry& entry : list.Entries) {
        Component* component = entry.Target.Get();
        if (!component)
            continue;
        if (component->_isRunning)
            RunGuarded(component->Object(), [&] { (component->*list.Callback)(); });
        // Checked after the callback, which may have disabled the component. Clearing the bit lets
        // a later Add list it again.
        if (component->_isRunning && (component->_ticks & list.Bit))
            list.Entries[kept++] = entry;
        else
            component->_listedTicks &= ~list.Bit;
    }
    list.Entries.resize(kept);
}

void ComponentTicker::Admit(std::vector<Entry>& entries, std::vector<Entry>& arrivals) {
    if (arrivals.empty())
        return;
    // Arrivals go after the entries of their order, in the order they came. A gate enables hundreds of components at
    // once, and inserting them one by one would move the list's tail for each; there are only a few orders, so the
    // list is rebuilt once instead, taking each order's arrivals in one pass over them.
    _arrivingOrders.clear();
    for (const Entry& arrival : arrivals) {
        if (std::ranges::find(_arrivingOrders, arrival.Order) == _arrivingOrders.end())
            _arrivingOrders.push_back(arrival.Order);
    }
    std::ranges::sort(_arrivingOrders);
    _merged.clear();
    auto next = entries.begin();
    for (const int order : _arrivingOrders) {
        // Entries of orders 0, 0, 5 with arrivals 5, 0, -1 become -1, 0, 0, 0, 5, 5.
        const auto end = std::ranges::upper_bound(next, entries.end(), order, {}, &Entry::Order);
        _merged.insert(_merged.end(), next, end);
        next = end;
        std::ranges::copy_if(
            arrivals, std::back_inserter(_merged), [order](int each) { return each == order; }, &Entry::Order);
    }
    _merged.insert(_merged.end(), next, entries.end());
    entries.swap(_merged);
    arrivals.clear();
}

}  // namespace throng
