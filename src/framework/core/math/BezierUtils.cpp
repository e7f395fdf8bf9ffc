/*
 * Samples quadratic curves into paths; overloads that take a curve unpack it for those that take
 * points, and each sample comes from the nested interpolation in GetPoint.
 */
#include "framework/core/math/BezierUtils.h"

#include "engine/scene/Component.h"

namespace throng {

namespace {

constexpr float FirstSampleTime = 0.01f;
constexpr float LastSampleLead = 0.011f;

}  // namespace

void BezierData::Describe(Fields& fields) {
    fields("point1", Point1);
    fields("point2", Point2);
    fields("point3", Point3);
    fields("amount", Amount);
}

BezierDataInfo BezierData::Info() const {
    // All three objects must be set, as they are dereferenced unchecked.
    return {Point1->Position(), Point2->Position(), Point3->Position(), Amount};
}

Vector3 BezierUtils::GetPoint(Vector3 point1, Vector3 point2, Vector3 point3, float t) {
    // With a start of 0, a control point of 10 and an end of 0, t = 0.5 gives 5 and 5, and so 5.
    return Lerp(Lerp(point1, point2, t), Lerp(point2, point3, t), t);
}

Vector3 BezierUtils::GetPoint(const BezierDataInfo& curve, float t) {
    return GetPoint(curve.Point1, curve.Point2, curve.Point3, t);
}

std::vector<Vector3> BezierUtils::GetBezierPoints(Vector3 point1, Vector3 point2, Vector3 point3, int amount,
                                                  float percentage) {
    // An amount of 10 at 0.5 gives 5 points, at 0.01, 0.11, 0.21, 0.31 and 0.511. At 1 the last
    // time is 1.011, which GetPoint clamps to the end. An amount of 0 skips the loop, and so the
    // division.
    const int count = FloorToInt(Clamp01(percentage) * static_cast<float>(amount));
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float evenTime = FirstSampleTime + static_cast<float>(i) / static_cast<float>(amount);
        points.push_back(GetPoint(point1, point2, point3, i + 1 < count ? evenTime : percentage + LastSampleLead));
    }
    return points;
}

std::vector<Vector3> BezierUtils::GetBezierPoints(const BezierDataInfo& curve, float percentage) {
    return GetBezierPoints(curve.Point1, curve.Point2, curve.Point3, curve.Amount, percentage);
}

std::vector<Vector3> BezierUtils::GetPoints(const BezierDataInfo& curve, float percentage) {
    return GetBezierPoints(curve, percentage);
}

float BezierUtils::GetMagnitude(std::span<const Vector3> points) {
    return points.empty() ? 0 : glm::distance(points.front(), points.back());
}

}  // namespace throng
