#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/internal/ContactTracker.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>

namespace throng {

/// Finds colliders by place. The solids and the triggers of each layer have a tree of their own, so a ray for the
/// ground never looks at the crowd, and layers that do not meet are never compared.
class ColliderIndex {
public:
    struct Filter {
        LayerMask Layers;
        Triggers WithTriggers;
    };

    /// Adds the collider, or follows it to where it is placed now.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    /// Improves each tree a little; they grow lopsided when a track is added from end to end.
    void Rebalance();

    std::span<RaycastHit> Raycast(const Ray& ray, float maxDistance, Filter filter, std::span<RaycastHit> buffer) const;
    std::span<Ref<Collider>> Overlap(const Shape& shape, Filter filter, std::span<Ref<Collider>> buffer) const;
    void FindTriggerContacts(ContactTracker& contacts);

private:
    struct LayerTrees {
        btDbvt Solids;
        btDbvt Triggers;
        LayerMask Meets;
    };

    btDbvt& TreeOf(const ColliderProxy& proxy);
    template <class Test, class Visitor>
    void Search(Filter filter, const Test& reaches, const Visitor& visit) const;

    std::array<LayerTrees, LayerCount> _layers;
    LayerMask _usedLayers;
};

}  // namespace throng
