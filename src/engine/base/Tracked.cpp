#include "engine/base/Tracked.h"

#include <vector>

namespace throng {

namespace {

// The table belongs to the process and not to an engine, so that a Ref kept from one engine is null in the next.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

std::uint32_t* Identity::_generations = nullptr;

void Tracked::TakeNewIdentity() {
    Expire();
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        Identity::_generations = generations.data();
    }
    _id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Tracked::Expire() {
    if (!IsAlive())
        return;
    // A slot that has run through all its generations is retired.
    if (++generations[_id.Slot] != 0)
        freeSlots.push_back(_id.Slot);
}

}  // namespace throng
