#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Layers.h"

#include <cstdint>

struct btDbvtNode;

namespace throng {

class Actor;
class Collider;

/// The world's record of a collider. Records are reused and never freed, so whoever keeps one keeps its serial too.
struct ColliderProxy {
    /// New each time the collider comes into the world, and 0 while the record is unused. It orders all contacts.
    std::uint32_t Serial = 0;
    Collider* Owner = nullptr;
    Actor* Body = nullptr;     ///< That of the collider's Rigidbody, if it has one.
    Actor* SolidOf = nullptr;  ///< The body, or an actor of its own for scenery; null for a trigger.
    int Layer = 0;
    LayerMask Meets;
    bool IsTrigger = false;
    bool HasMoved = false;
    Shape Placed;
    btDbvtNode* Leaf = nullptr;
};

}  // namespace throng
