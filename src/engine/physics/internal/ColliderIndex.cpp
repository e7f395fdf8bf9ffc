/*
 * Keeps colliders in bounding volume trees, two for each layer, and answers rays, overlaps and
 * trigger contacts from them. Place inserts a record or updates its leaf, and Remove takes it out
 * again. The queries go through Search, which picks the trees by layer, and Descend, which walks a
 * tree while a box test passes; the exact shape test comes only at the leaves. Trigger contacts
 * are found by comparing tree with tree, and go to a ContactTracker.
 */
#include "engine/physics/internal/ColliderIndex.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Pose.h"

#include <bit>

namespace throng {

namespace {

/// Spares a tree the small moves of what stands about.
constexpr float LeafMargin = 0.03f;

btDbvtVolume VolumeOf(const Shape& shape) {
    const Bounds bounds = shape.GetBounds();
    return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
}

const ColliderProxy& ProxyOf(const btDbvtNode* leaf) {
    return *static_cast<const ColliderProxy*>(leaf->data);
}

template <class Visitor>
void ForEachLayer(std::uint32_t bits, const Visitor& visit) {
    // Clearing the lowest set bit each time visits only the layers present: bits 1010 give layer
    // 1, then layer 3.
    for (; bits != 0; bits &= bits - 1)
        visit(std::countr_zero(bits));
}

template <class Test, class Visitor>
void Descend(const btDbvtNode* node, const Test& reaches, const Visitor& visit) {
    // The loop follows the second child and recursion takes the first. The test is asked anew at
    // each node, so a query that narrows while it runs skips more of the tree. An empty tree has a
    // null root and ends at once.
    for (; node && reaches(node->volume); node = node->childs[1]) {
        if (node->isleaf())
            return visit(ProxyOf(node));
        Descend(node->childs[0], reaches, visit);
    }
}

/// Keeps the trigger contacts among pairs of overlapping leaves.
struct TriggerPairing : btDbvt::ICollide {
    explicit TriggerPairing(ContactTracker& contacts) : Contacts(contacts) {}

    // Overlapping leaves are only a hint, since a leaf is a box around its shape and may have been
    // widened by the margin.
    void Process(const btDbvtNode* leafA, const btDbvtNode* leafB) override {
        const ColliderProxy& a = ProxyOf(leafA);
        const ColliderProxy& b = ProxyOf(leafB);
        // Equal bodies are either the parts of one body or two pieces of scenery.
        if (a.Body != b.Body && a.Placed.Overlaps(b.Placed))
            Contacts.AddOverlap(a, b);
    }

    ContactTracker& Contacts;
};

}  // namespace

void ColliderIndex::Place(ColliderProxy& proxy) {
    btDbvtVolume volume = VolumeOf(proxy.Placed);
    if (proxy.Leaf) {
        // Bullet leaves the tree alone while the new volume still fits in the leaf, and otherwise
        // widens it by the margin. The leaf must be in the tree that TreeOf picks, so a collider
        // has to be removed before its layer or trigger flag changes.
        TreeOf(proxy).update(proxy.Leaf, volume, LeafMargin);
        return;
    }
    proxy.Leaf = TreeOf(proxy).insert(volume, &proxy);
    _layers[proxy.Layer].Meets = proxy.Meets;
    _usedLayers = _usedLayers | LayerMask::Only(proxy.Layer);
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    // Clearing the leaf makes a second Remove harmless and lets the next Place insert the collider
    // anew.
    if (proxy.Leaf)
        TreeOf(proxy).remove(std::exchange(proxy.Leaf, nullptr));
}

void ColliderIndex::Rebalance() {
    ForEachLayer(_usedLayers.Bits, [&](int layer) {
        _layers[layer].Solids.optimizeIncremental(1);
        _layers[layer].Triggers.optimizeIncremental(1);
    });
}

template <class Test, class Visitor>
void ColliderIndex::Search(Filter filter, const Test& reaches, const Visitor& visit) const {
    ForEachLayer(filter.Layers.Bits & _usedLayers.Bits, [&](int layer) {
        Descend(_layers[layer].Solids.m_root, reaches, visit);
        if (filter.WithTriggers == Triggers::Include)
            Descend(_layers[layer].Triggers.m_root, reaches, visit);
    });
}

std::span<RaycastHit> ColliderIndex::Raycast(const Ray& ray, float maxDistance, Filter filter,
                                             std::span<RaycastHit> buffer) const {
    Vector3 slowness;
    // A direction of zero is replaced by a tiny one, because zero times infinity would give NaN.
    // On such an axis a box around the origin then spans a huge range of distances and does not
    // limit the others.
    for (int axis = 0; axis < 3; ++axis)
        slowness[axis] = 1 / (std::abs(ray.Direction[axis]) > 1e-20f ? ray.Direction[axis] : 1e-20f);

    const auto reaches = [&](const btDbvtVolume& volume) {
        constexpr float Skin = 1e-4f;  // For a ray that runs along the seam between two tiles.
        const Vector3 toMin = (FromBullet(volume.Mins()) - ray.Origin - Skin) * slowness;
        const Vector3 toMax = (FromBullet(volume.Maxs()) - ray.Origin + Skin) * slowness;
        const Vector3 enter = glm::min(toMin, toMax);
        const Vector3 leave = glm::max(toMin, toMax);
        // The ray meets the box if it has entered on all axes before it leaves on one. The zero
        // rejects boxes behind the origin.
        return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, maxDistance});
    };

    std::size_t count = 0;
    Search(filter, reaches, [&](const ColliderProxy& proxy) {
        const std::optional<Shape::Entry> entry = proxy.Placed.Intersect(ray, maxDistance);
        if (!entry)
            return;
        count = std::min(count + 1, buffer.size());
        // Hits are kept sorted by insertion, the nearest first. If two places hold distances 2 and
        // 5, a hit at 3 replaces the 5.
        std::size_t place = count - 1;
        for (; place > 0 && buffer[place - 1].Distance > entry->Distance; --place)
            buffer[place] = buffer[place - 1];
        buffer[place] = {proxy.Owner, ray.At(entry->Distance), entry->Normal, entry->Distance};
        // Once the buffer is full, only nearer hits matter. The box test holds maxDistance by
        // reference, so it shrinks too.
        if (count == buffer.size())
            maxDistance = buffer.back().Distance;
    });
    return buffer.first(count);
}

std::span<Ref<Collider>> ColliderIndex::Overlap(const Shape& shape, Filter filter,
                                                std::span<Ref<Collider>> buffer) const {
    const btDbvtVolume area = VolumeOf(shape);
    std::size_t count = 0;
    // A leaf is visited only after this test, so the count also keeps the buffer from overrunning.
    const auto reaches = [&](const btDbvtVolume& volume) { return count < buffer.size() && Intersect(area, volume); };
    Search(filter, reaches, [&](const ColliderProxy& proxy) {
        if (shape.Overlaps(proxy.Placed))
            buffer[count++] = proxy.Owner;
    });
    return buffer.first(count);
}

void ColliderIndex::FindTriggerContacts(ContactTracker& contacts) {
    TriggerPairing pairing(contacts);
    ForEachLayer(_usedLayers.Bits, [&](int layer) {
        btDbvt& triggers = _layers[layer].Triggers;
        ForEachLayer(_layers[layer].Meets.Bits & _usedLayers.Bits, [&](int other) {
            triggers.collideTTpersistentStack(triggers.m_root, _layers[other].Solids.m_root, pairing);
            // Two trigger trees are compared from the lower layer only, or each pair would be
            // found twice: layers 2 and 5 meet at 2 and are skipped at 5. This relies on both
            // layers naming each other in Meets. Solids need no such check, as they are in other
            // trees.
            if (other >= layer)
                triggers.collideTTpersistentStack(triggers.m_root, _layers[other].Triggers.m_root, pairing);
        });
    });
}

btDbvt& ColliderIndex::TreeOf(const ColliderProxy& proxy) {
    return proxy.IsTrigger ? _layers[proxy.Layer].Triggers : _layers[proxy.Layer].Solids;
}

}  // namespace throng
