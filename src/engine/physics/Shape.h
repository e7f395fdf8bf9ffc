#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace throng {

/// A placed box or capsule. A sphere is a capsule of no length.
struct Shape {
    enum class Kind { Box, Capsule };

    /// Where a ray enters a shape.
    struct Entry {
        float Distance = 0;
        Vector3 Normal;
    };

    static Shape Box(Vector3 center, Quaternion rotation, Vector3 size);
    /// Lies along its own Y axis. The height includes the round ends.
    static Shape Capsule(Vector3 center, Quaternion rotation, float radius, float height);
    static Shape Sphere(Vector3 center, float radius) { return Capsule(center, {}, radius, 0); }

    bool IsBox() const { return Form == Kind::Box; }
    /// Half the size along the shape's own axes.
    Vector3 Extents() const { return Core + Radius; }
    Bounds GetBounds() const;
    bool Overlaps(const Shape& other) const;
    /// Nothing for a ray that starts inside.
    std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const;

    Kind Form = Kind::Box;
    Vector3 Center;
    Quaternion Rotation;
    Vector3 Core;      ///< Half the size of a box, or of a capsule's axis.
    float Radius = 0;  ///< How far a capsule's surface lies from its axis.
};

/// The point of a segment that is nearest to a box around the origin.
Vector3 NearestToBox(Vector3 from, Vector3 to, Vector3 boxExtents);

}  // namespace throng
