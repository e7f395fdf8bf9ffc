#pragma once

#include "engine/physics/internal/ColliderProxy.h"

#include <vector>

namespace throng {

/// How two solids met in a step, as the first of them saw it.
struct Impact {
    Vector3 Point;
    Vector3 Normal;
    Vector3 Impulse;
    Vector3 RelativeVelocity;
    /// False while there is still a small gap, which keeps a touch going but does not start one.
    bool IsFirm = false;
};

/// Compares each step's touching pairs of colliders with the last step's, and tells the objects what began and ended.
class ContactTracker {
public:
    void AddOverlap(const ColliderProxy& a, const ColliderProxy& b);
    void AddImpact(const ColliderProxy& a, const ColliderProxy& b, const Impact& impact);
    /// Sends the callbacks, which may do anything to the scene.
    void FinishStep();

private:
    static constexpr int NoImpact = -1;

    struct Contact {
        std::uint64_t Key;  ///< Both serials, the lower one first.
        const ColliderProxy* A;
        const ColliderProxy* B;
        int ImpactIndex = NoImpact;

        bool IsTrigger() const { return ImpactIndex == NoImpact; }
        bool AreBothPresent() const;
    };

    void MergeRepeats();
    void FindChanges();
    void SendCallbacks(const Contact& contact, bool hasBegun) const;

    std::vector<Contact> _found;
    std::vector<Contact> _touching;
    std::vector<Contact> _begun;
    std::vector<Contact> _ended;
    std::vector<Impact> _impacts;
};

}  // namespace throng
