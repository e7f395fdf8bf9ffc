#pragma once

#include "bake/model/PartCopy.h"

namespace throng::model {

/// Shapes melted together, as the signed distance to their common surface.
class DistanceField {
public:
    DistanceField(std::span<const Part> parts, const Style& style, const Rig& rig);

    /// Negative inside.
    float Distance(Vector3 point) const;
    Vector3 Normal(Vector3 point) const;
    /// Holds the whole surface.
    const Bounds& GetBounds() const { return _bounds; }
    /// A vertex on the surface near the point, with the colours and bones of the shapes that meet there.
    Vertex VertexNear(Vector3 point) const;

private:
    /// A rounded box, an ellipsoid, a capsule, a cylinder or a torus, around the origin of its own space.
    struct Solid {
        const Part* Shape = nullptr;
        Matrix4 ToLocal;
        float Scale = 1;
        float HalfLength = 0;
        Style Look;

        float Distance(Vector3 point) const;
        Vector3 Extents() const;
    };

    void Paint(Vertex& vertex) const;

    std::vector<Solid> _solids;
    Bounds _bounds;
    std::size_t _jointCount = 0;
};

}  // namespace throng::model
