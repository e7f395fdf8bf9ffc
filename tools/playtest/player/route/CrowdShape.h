#pragma once

#include "playtest/player/route/Patch.h"

#include <bitset>
#include <vector>

namespace throng {

class CrowdBase;

/// A crowd's members, by the places in it that they hold.
using Places = std::bitset<384>;

/// The places of a crowd around the point that the finger steers, laid out to tell at once which lie in a patch.
class CrowdShape {
public:
    explicit CrowdShape(const CrowdBase& crowd);

    /// Those that are held now.
    const Places& Held() const { return _held; }
    /// The patch is measured from the steered point.
    Places Within(const Patch& patch) const;
    /// Newcomers take the first free places; a negative change frees the last ones.
    void Resize(Places& members, int change) const;
    /// Holds every place.
    const Patch& Extent() const { return _extent; }

private:
    /// For each mark along one axis, the places that lie before it.
    class Ruler {
    public:
        Ruler() = default;
        Ruler(const std::vector<Vector2>& offsets, int axis);
        Places Between(float from, float to) const { return Before(to) & ~Before(from); }

    private:
        const Places& Before(float position) const;

        std::vector<Places> _before;
    };

    Places _held;
    int _placeCount = 0;
    Patch _extent;
    Ruler _across;
    Ruler _along;
};

/// The point that the finger steers.
struct Helm {
    Vector3 Position;
    Vector3 Velocity;

    static Helm Of(const CrowdBase& crowd);
};

}  // namespace throng
