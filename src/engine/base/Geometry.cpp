/*
 * Tests and grows boxes and meets rays with planes, mostly by comparing corners or taking dot
 * products.
 */
#include "engine/base/Geometry.h"

#include <cmath>

namespace throng {

bool Rect::Contains(Vector2 point) const {
    return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict, so rectangles that only share an edge do not overlap, whereas Bounds that touch do.
    return other.Max.x > Min.x && other.Min.x < Max.x && other.Max.y > Min.y && other.Min.y < Max.y;
}

bool Bounds::Contains(Vector3 point) const {
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::min(glm::max(point, Min), Max);
}

void Bounds::Include(Vector3 point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center = matrix * Vector4(Center(), 1);
    // With absolute axes every corner's reach adds up: a 2 by 4 box turned 45 degrees about Z
    // becomes 0.707 * 2 + 0.707 * 4 = 4.24 wide.
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return Around(center, reach * Size());
}

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(Normal, ray.Direction);
    // A ray along the plane never meets it at one distance, even when it lies within.
    if (std::abs(approach) < 1e-7f)
        return std::nullopt;
    // From 5 above the ground looking straight down, -5 / -1 gives 5; a plane behind gives a
    // negative distance.
    const float distance = -SignedDistance(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace throng
