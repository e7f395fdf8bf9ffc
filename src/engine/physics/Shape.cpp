/*
 * Answers overlap and ray queries for placed boxes and capsules. Both are treated as a box of half
 * size Core grown by Radius: a box has no radius, and a capsule's Core has length along Y only.
 * Ray tests and the test of a capsule against a box move the query into the shape's own frame,
 * where clamping to Core gives the nearest point. No state is kept between calls.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace throng {

namespace {

using Entry = Shape::Entry;
constexpr float Tiny = 1e-12f;

struct Segment {
    Vector3 From;
    Vector3 To;
};

float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}

Segment AxisOf(const Shape& capsule) {
    const Vector3 half = capsule.Rotation * capsule.Core;
    return {capsule.Center - half, capsule.Center + half};
}

Vector3 ToLocal(const Shape& shape, Vector3 point) {
    return glm::conjugate(shape.Rotation) * (point - shape.Center);
}

Vector3 OffsetFromBox(Vector3 point, Vector3 extents) {
    // Zero for a point inside. With extents (1, 1, 1) the point (3, 0, 0) clamps to (1, 0, 0), so
    // the offset is (2, 0, 0).
    return point - glm::clamp(point, -extents, extents);
}

Vector3 NearestOn(const Segment& segment, Vector3 point) {
    const Vector3 along = segment.To - segment.From;
    // Tiny prevents a division by zero when the segment has no length, as in a sphere; the result
    // is then From.
    return segment.From + along * Clamp01(glm::dot(point - segment.From, along) / std::max(SquaredLength(along), Tiny));
}

float SquaredDistance(const Segment& a, const Segment& b) {
    const Vector3 alongA = a.To - a.From;
    const Vector3 alongB = b.To - b.From;
    // Zero for parallel segments, which makes t 0: the search then starts at a.From.
    const Vector3 across = glm::cross(alongA, alongB);
    // The point of a that is nearest to b's line, then projected back and forth to respect the ends.
    const float t = glm::dot(glm::cross(b.From - a.From, alongB), across) / std::max(SquaredLength(across), Tiny);
    const Vector3 onB = NearestOn(b, a.From + alongA * Clamp01(t));
    return SquaredLength(onB - NearestOn(a, onB));
}

bool CapsuleOverlapsBox(const Shape& capsule, const Shape& box) {
    const Segment axis = AxisOf(capsule);
    const Vector3 nearest = NearestToBox(ToLocal(box, axis.From), ToLocal(box, axis.To), box.Core);
    return SquaredLength(OffsetFromBox(nearest, box.Core)) <= capsule.Radius * capsule.Radius;
}

// Two boxes are apart exactly if their projections part on one of 15 axes: three face normals of
// each and the nine cross products of their edges.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.Rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.Rotation);
    const auto separates = [&](Vector3 axis) {
        // A vector times a rotation matrix is that vector in the box's frame. Its absolute parts,
        // weighted by the half sizes, say how far the box reaches along the axis.
        const float reach = glm::dot(glm::abs(axis * axesA), a.Core) + glm::dot(glm::abs(axis * axesB), b.Core);
        // Parallel edges have a cross product near zero, where rounding could fake a gap, so such
        // an axis is skipped.
        return SquaredLength(axis) > 1e-8f && std::abs(glm::dot(b.Center - a.Center, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j])))
                return false;
        }
    }
    return true;
}

// The ray hits if it enters the last pair of faces no later than it leaves the first. From (-5, 0,
// 0) along (1, 0, 0) with extents of 1, it enters X at 4 and leaves at 6, so the hit is at 4 with
// the normal (-1, 0, 0).
std::optional<Entry> EnterBox(const Ray& ray, Vector3 extents) {
    // The distance stays negative for a ray that starts inside, and the final test then refuses
    // it.
    Entry entry{-1};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(ray.Direction[axis]) < Tiny) {
            if (std::abs(ray.Origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        const float side = ray.Direction[axis] > 0 ? -1 : 1;
        const float toNearFace = (side * extents[axis] - ray.Origin[axis]) / ray.Direction[axis];
        exit = std::min(exit, (-side * extents[axis] - ray.Origin[axis]) / ray.Direction[axis]);
        if (toNearFace > entry.Distance) {
            entry = {toNearFace};
            entry.Normal[axis] = side;
        }
    }
    return entry.Distance >= 0 && entry.Distance <= exit ? std::optional(entry) : std::nullopt;
}

/// The first t at which origin + t * direction has the given length, if that lies ahead.
std::optional<float> ReachRadius(Vector3 origin, Vector3 direction, float radius) {
    const float speedSquared = SquaredLength(direction);
    // A ray along a capsule's axis has no motion across it, so it can meet only the ends.
    if (speedSquared < Tiny)
        return std::nullopt;
    // For the origin (-5, 3, 0), direction (1, 0, 0) and radius 5, closest is 5, depthSquared is
    // 25 - 9 = 16 and t is 5 - 4 = 1.
    const float closest = -glm::dot(origin, direction) / speedSquared;
    const float depthSquared = radius * radius - SquaredLength(origin + direction * closest);
    if (depthSquared < 0)
        return std::nullopt;
    const float t = closest - std::sqrt(depthSquared / speedSquared);
    return t >= 0 ? std::optional(t) : std::nullopt;
}

std::optional<Entry> EnterCapsule(const Ray& ray, Vector3 core, float radius) {
    // Without this, a ray from the middle of the capsule could report the ball at one end from
    // within.
    if (SquaredLength(OffsetFromBox(ray.Origin, core)) < radius * radius)
        return std::nullopt;

    // Without Y the round side is a circle. A hit beyond core.y is off the side and is left to the
    // ends.
    constexpr Vector3 Flat{1, 0, 1};
    std::optional<float> nearest = ReachRadius(ray.Origin * Flat, ray.Direction * Flat, radius);
    if (nearest && std::abs(ray.At(*nearest).y) > core.y)
        nearest.reset();
    for (const Vector3 end : {core, -core}) {
        const std::optional<float> toEnd = ReachRadius(ray.Origin - end, ray.Direction, radius);
        if (toEnd && (!nearest || *toEnd < *nearest))
            nearest = toEnd;
    }
    if (!nearest)
        return std::nullopt;
    return Entry{*nearest, Normalized(OffsetFromBox(ray.At(*nearest), core))};
}

}  // namespace

Shape Shape::Box(Vector3 center, Quaternion rotation, Vector3 size) {
    return {Kind::Box, center, rotation, glm::abs(size) * 0.5f};
}

Shape Shape::Capsule(Vector3 center, Quaternion rotation, float radius, float height) {
    radius = std::abs(radius);
    // Radius 0.5 and height 2 give a half axis of 0.5. A height below the diameter gives 0, a
    // sphere.
    return {Kind::Capsule, center, rotation, Axis::Up * std::max(std::abs(height) * 0.5f - radius, 0.0f), radius};
}

Bounds Shape::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    const Vector3 reach = glm::abs(axes[0]) * Core.x + glm::abs(axes[1]) * Core.y + glm::abs(axes[2]) * Core.z + Radius;
    return {Center - reach, Center + reach};
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsBox())
        return other.IsBox() ? BoxesOverlap(*this, other) : CapsuleOverlapsBox(other, *this);
    if (other.IsBox())
        return CapsuleOverlapsBox(*this, other);
    const float reach = Radius + other.Radius;
    // Each centre lies on its own axis, so centres this close already prove an overlap.
    if (SquaredLength(Center - other.Center) <= reach * reach)
        return true;
    return SquaredDistance(AxisOf(*this), AxisOf(other)) <= reach * reach;
}

std::optional<Entry> Shape::Intersect(const Ray& ray, float maxDistance) const {
    // Turning the direction keeps its length, so a distance found here holds for the world ray
    // too.
    const Ray local{ToLocal(*this, ray.Origin), glm::conjugate(Rotation) * ray.Direction};
    const std::optional<Entry> entry = IsBox() ? EnterBox(local, Core) : EnterCapsule(local, Core, Radius);
    if (!entry || entry->Distance > maxDistance)
        return std::nullopt;
    return Entry{entry->Distance, Rotation * entry->Normal};
}

Vector3 NearestToBox(Vector3 from, Vector3 to, Vector3 boxExtents) {
    // The distance is convex along the segment, so the sign of its slope says which half holds the minimum.
    const auto slopeAt = [&, along = to - from](Vector3 point) {
        return glm::dot(OffsetFromBox(point, boxExtents), along);
    };
    // A slope that does not fall at the start means no later point is nearer. This also covers a
    // segment of no length.
    if (slopeAt(from) >= 0)
        return from;
    if (slopeAt(to) <= 0)
        return to;
    // Fourteen halvings narrow the segment to 1/16384 of its length.
    constexpr int Halvings = 14;
    for (int i = 0; i < Halvings; ++i) {
        const Vector3 middle = (from + to) * 0.5f;
        const float slope = slopeAt(middle);
        if (slope == 0)
            return middle;
        (slope < 0 ? from : to) = middle;
    }
    return (from + to) * 0.5f;
}

}  // namespace throng
