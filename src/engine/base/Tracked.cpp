#include "engine/base/Tracked.h"

#include <vector>

namespace throng {

namespace {

// The table belongs to the process and not to an engine, so that a Ref kept from one engine is null in the next.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;
/// Other threads may look at a Ref while this one makes objects, as the shaders are prepared beside the game's start.
/// So the table starts large enough not to move for long, and the pointer to it is written only when it moves.
constexpr std::size_t FirstSlots = 1 << 20;

}  // namespace

std::uint32_t* Identity::_generations = nullptr;

void Tracked::TakeNewIdentity() {
    Expire();
    if (freeSlots.empty()) {
        if (generations.capacity() == 0)
            generations.reserve(FirstSlots);
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        if (Identity::_generations != generations.data())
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
