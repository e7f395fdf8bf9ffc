#pragma once

#include "engine/data/Fields.h"

#include <span>
#include <vector>

namespace throng {

class SceneObject;

/// A quadratic curve by its start, control point and end, and the number of samples to take of it.
struct BezierDataInfo {
    Vector3 Point1;
    Vector3 Point2;
    Vector3 Point3;
    int Amount = 0;
};

/// The same curve, laid out with scene objects.
struct BezierData {
    Ref<SceneObject> Point1;
    Ref<SceneObject> Point2;
    Ref<SceneObject> Point3;
    int Amount = 0;

    void Describe(Fields& fields);
    /// Where the objects are now.
    BezierDataInfo Info() const;
    operator BezierDataInfo() const { return Info(); }
};

namespace BezierUtils {

/// t is clamped.
Vector3 GetPoint(Vector3 point1, Vector3 point2, Vector3 point3, float t);
Vector3 GetPoint(const BezierDataInfo& curve, float t);

/// Samples that share of the curve as a path to follow: the first lies just past the start, and the last at the end.
std::vector<Vector3> GetBezierPoints(Vector3 point1, Vector3 point2, Vector3 point3, int amount, float percentage = 1);
std::vector<Vector3> GetBezierPoints(const BezierDataInfo& curve, float percentage = 1);
std::vector<Vector3> GetPoints(const BezierDataInfo& curve, float percentage = 1);

/// The straight distance from the first point to the last.
float GetMagnitude(std::span<const Vector3> points);

}  // namespace BezierUtils

}  // namespace throng
