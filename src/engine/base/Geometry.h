#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace throng {

/// An axis-aligned rectangle, y up.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 Min;
    Vector3 Max;

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector3 Size() const { return Max - Min; }
    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vector3 point) const;
    bool Overlaps(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    void Include(Vector3 point);
    void Include(const Bounds& other);
    /// The smallest box that holds this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// A half-line; the direction is a unit vector.
struct Ray {
    Vector3 Origin;
    Vector3 Direction = Axis::Forward;

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

/// The points p with dot(Normal, p) + Offset = 0.
struct Plane {
    Vector3 Normal = Axis::Up;
    float Offset = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    float SignedDistance(Vector3 point) const { return glm::dot(Normal, point) + Offset; }
    /// How far along the ray the plane lies, if it lies ahead.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace throng
