/*
 * Melts parts into one signed distance that a mesher can sample. The constructor turns each copy
 * of a part into a Solid with a matrix into its own space; Distance folds the solids together in
 * their order, and Normal takes the slope of that. VertexNear uses both to put a point on the
 * surface, then Paint mixes colours and bones from the solids close by. The parts are kept by
 * pointer and must outlive the field.
 */
#include "bake/model/DistanceField.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace throng::model {

namespace {

/// How far from a shape, in metres, its colour and its bone still count.
constexpr float InfluenceReach = 0.06f;

// Dips below the plain minimum where a and b differ by less than `width`, by at most a quarter of
// it: for a = b = 0.1 and width 0.04 the result is 0.09. A width of 0 gives the plain minimum and
// never reaches the division.
float SmoothMin(float a, float b, float width) {
    const float overlap = width - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * width) : 0);
}

/// `beyond` is how far the point lies past each pair of faces.
template <class Vector>
float CornerDistance(Vector beyond) {
    // Outside, the positive parts form the way to the nearest corner, edge or face: (3, 4) gives
    // 5. Inside, the nearest face decides: (-1, -2) gives -1.
    float deepest = beyond[0];
    for (int i = 1; i < Vector::length(); ++i)
        deepest = std::max(deepest, beyond[i]);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(deepest, 0.0f);
}

float EllipsoidDistance(Vector3 point, Vector3 radii) {
    // `level` is 1 on the surface. Dividing by the gradient turns it into an estimated length,
    // exact for a sphere; at the centre that would be 0 / 0.
    const float level = glm::length(point / radii);
    return level > 0 ? level * (level - 1) / glm::length(point / (radii * radii)) : -radii.x;
}

void KeepStrongestBones(Vertex& vertex, std::vector<float> weights) {
    for (int i = 0; i < 4 && !weights.empty(); ++i) {
        const auto strongest = std::ranges::max_element(weights);
        vertex.Joints[i] = static_cast<std::uint8_t>(strongest - weights.begin());
        // Zeroing the weight just taken lets the next round find the next strongest, so the slots
        // run from strong to weak.
        vertex.Weights[i] = std::exchange(*strongest, 0.0f);
    }
    if (const float total = glm::dot(vertex.Weights, Vector4(1)); total > 0)
        vertex.Weights /= total;
}

}  // namespace

DistanceField::DistanceField(std::span<const Part> parts, const Style& style, const Rig& rig)
    : _jointCount(rig.Joints().size()) {
    for (const Part& part : parts) {
        for (const PartCopy& copy : CopiesOf(part, style, rig)) {
            const Matrix4 matrix = copy.Matrix * part.RodMatrix();
            // The smallest stretch of the three axes keeps distances from coming out too long in
            // an unevenly scaled part. SurfaceNet skips samples by these distances, and could
            // otherwise step over the surface.
            const float scale = std::min({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
            const Solid solid{&part, glm::inverse(matrix), scale, part.RodLength() / 2, copy.Look};
            // Extents are half sizes, hence the doubling. Smooth leaves room for the bulge where
            // shapes melt together.
            const Bounds bounds = Bounds::Around({}, solid.Extents() * 2.0f + part.Smooth).Transformed(matrix);
            if (_solids.empty())
                _bounds = bounds;
            else if (!part.Subtract)
                _bounds.Include(bounds);
            _solids.push_back(solid);
        }
    }
}

float DistanceField::Distance(Vector3 point) const {
    float distance = std::numeric_limits<float>::max();
    for (const Solid& solid : _solids) {
        const float sign = solid.Shape->Subtract ? -1 : 1;
        // Subtracting turns the minimum into a maximum: at -0.5 inside the whole and -0.2 inside
        // the cutter, -min(0.5, -0.2) = 0.2, which is outside. A cutter affects only the solids
        // before it, so the order of parts matters.
        distance = sign * SmoothMin(sign * distance, solid.Distance(point), solid.Shape->Smooth);
    }
    return distance;
}

Vector3 DistanceField::Normal(Vector3 point) const {
    const float reach = glm::length(_bounds.Size()) / 1000;
    Vector3 slope;
    // The four corners of a tetrahedron sum to zero, so the distance common to all samples cancels
    // and the slope remains, with four samples instead of six.
    for (const Vector3& corner : {Vector3(1, -1, -1), Vector3(-1, -1, 1), Vector3(-1, 1, -1), Vector3(1, 1, 1)})
        slope += corner * Distance(point + corner * reach);
    return slope == Vector3() ? Axis::Up : glm::normalize(slope);
}

Vertex DistanceField::VertexNear(Vector3 point) const {
    const Vector3 normal = Normal(point);
    Vertex vertex{.Position = point - normal * Distance(point), .Normal = normal};
    Paint(vertex);
    return vertex;
}

void DistanceField::Paint(Vertex& vertex) const {
    std::vector<float> distances;
    distances.reserve(_solids.size());
    for (const Solid& solid : _solids)
        distances.push_back(std::abs(solid.Distance(vertex.Position)));
    // Needs at least one solid. The nearest one gets a weight of 1 below, so `total` cannot be
    // zero.
    const float nearest = std::ranges::min(distances);

    std::vector<float> boneWeights(_jointCount);
    Color tint = Color::Clear();
    float total = 0;
    for (std::size_t i = 0; i < _solids.size(); ++i) {
        // A solid 0.03 farther than the nearest has closeness 0.5 and weight 0.25; from 0.06 on it
        // has none.
        const float closeness = Clamp01(1 - (distances[i] - nearest) / InfluenceReach);
        const float weight = closeness * closeness;
        const Style& look = _solids[i].Look;
        tint = tint + look.Tint * weight;
        total += weight;
        // The maximum, not the sum, so that several shapes on one bone do not outweigh a single
        // shape on another.
        if (look.Joint)
            boneWeights[*look.Joint] = std::max(boneWeights[*look.Joint], weight);
    }
    vertex.Tint = {tint.r / total, tint.g / total, tint.b / total, tint.a / total};
    KeepStrongestBones(vertex, std::move(boneWeights));
}

float DistanceField::Solid::Distance(Vector3 point) const {
    const Vector3 p = ToLocal * Vector4(point, 1);
    if (Shape->Sphere)
        return Scale * EllipsoidDistance(p, *Shape->Sphere);
    // Round first shrinks the box and then grows it back, so the faces stay in place and only
    // edges and corners are rounded.
    if (Shape->Box)
        return Scale * (CornerDistance(glm::abs(p) - *Shape->Box / 2.0f + Shape->Round) - Shape->Round);

    const float fromAxis = std::sqrt(p.x * p.x + p.z * p.z);
    if (Shape->Torus)
        return Scale * (glm::length(Vector2(fromAxis - Shape->Torus->x, p.y)) - Shape->Torus->y);

    const Vector2 radii = Shape->Capsule ? *Shape->Capsule : *Shape->Cylinder;
    // Runs from radii.x at the lower end to radii.y at the upper; halfway up, at p.y = 0, it is
    // their mean.
    const float radius = Lerp(radii.x, radii.y, 0.5f + p.y / (2 * HalfLength));
    const float pastEnd = std::abs(p.y) - HalfLength;
    if (Shape->Capsule)
        return Scale * (glm::length(Vector2(fromAxis, std::max(pastEnd, 0.0f))) - radius);
    return Scale * (CornerDistance(Vector2(fromAxis - radius, pastEnd) + Shape->Round) - Shape->Round);
}

Vector3 DistanceField::Solid::Extents() const {
    if (Shape->Sphere)
        return *Shape->Sphere;
    if (Shape->Box)
        return *Shape->Box / 2.0f;
    // A torus of (2, 0.5) reaches 2.5 sideways and 0.5 up.
    if (Shape->Torus)
        return Vector3(Shape->Torus->x, 0, Shape->Torus->x) + Shape->Torus->y;
    const Vector2 radii = Shape->Capsule ? *Shape->Capsule : *Shape->Cylinder;
    const float radius = std::max(radii.x, radii.y);
    return {radius, HalfLength + (Shape->Capsule ? radius : 0), radius};
}

}  // namespace throng::model
