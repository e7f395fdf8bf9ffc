/*
 * Treats vectors axis by axis, often by way of axis sets. GetAxis turns the near-zero components
 * into a VectorAxis set, and IsEquals checks that the set for the difference covers the wanted
 * axes; the 2D overloads lift their input to 3D and take the same path. The position and rotation
 * setters read the local value, replace one component and write the whole back.
 */
#include "framework/core/math/VectorUtills.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/math/MathUtils.h"

#include <fmt/format.h>

#include <cmath>

namespace throng::VectorUtills {

void SetXPosition(SceneObject& object, float value) {
    object.SetLocalPosition(SetX(object.LocalPosition(), value));
}

void SetYPosition(SceneObject& object, float value) {
    object.SetLocalPosition(SetY(object.LocalPosition(), value));
}

void SetZPosition(SceneObject& object, float value) {
    object.SetLocalPosition(SetZ(object.LocalPosition(), value));
}

void SetXRotation(SceneObject& object, float degrees) {
    object.SetLocalEulerAngles(SetX(object.LocalEulerAngles(), degrees));
}

void SetYRotation(SceneObject& object, float degrees) {
    object.SetLocalEulerAngles(SetY(object.LocalEulerAngles(), degrees));
}

void SetZRotation(SceneObject& object, float degrees) {
    object.SetLocalEulerAngles(SetZ(object.LocalEulerAngles(), degrees));
}

bool IsEquals(Vector3 a, Vector3 b, float accuracy) {
    return IsEquals(a, b, VectorAxis::All, accuracy);
}

bool IsEquals(Vector2 a, Vector2 b, float accuracy) {
    return IsEquals(a, b, VectorAxis::All, accuracy);
}

bool IsEquals(Vector3 a, Vector3 b, VectorAxis axis, float accuracy) {
    // All is -1 and carries bits that GetAxis never returns, so the set is first cut down to the
    // three real axes.
    return HasAll(GetAxis(a - b, accuracy), axis & (VectorAxis::X | VectorAxis::Y | VectorAxis::Z));
}

bool IsEquals(Vector2 a, Vector2 b, VectorAxis axis, float accuracy) {
    return IsEquals(ToVector3(a), ToVector3(b), axis & ~VectorAxis::Z, accuracy);
}

int CompareTo(Vector3 a, Vector3 b) {
    // This is the 0.001 of MathUtils, not the 0.01 that IsEquals defaults to here: vectors 0.005
    // apart on one axis are equal there but ordered here.
    const Vector3 tolerance(MathUtils::DefaultAccuracy);
    const bool isAnyGreater = glm::any(glm::greaterThan(a - b, tolerance));
    const bool isAnyLess = glm::any(glm::greaterThan(b - a, tolerance));
    // (1, 0, 0) against (0, 1, 0) is greater on X and less on Y, which gives 2.
    if (isAnyGreater)
        return isAnyLess ? 2 : 1;
    return isAnyLess ? -1 : 0;
}

Vector3 Invert(Vector3 vector) {
    // A component of 0 becomes infinite.
    return 1.0f / vector;
}

Vector3 CorrectAxis(Vector3 vector, VectorAxis axis) {
    return {HasAny(axis, VectorAxis::X) ? vector.x : 0, HasAny(axis, VectorAxis::Y) ? vector.y : 0,
            HasAny(axis, VectorAxis::Z) ? vector.z : 0};
}

Vector3 CorrectAxis(Vector2 vector, VectorAxis axis) {
    return CorrectAxis(ToVector3(vector), axis);
}

VectorAxis GetAxis(Vector3 vector, float accuracy) {
    const auto ifNearZero = [&](float value, VectorAxis axis) {
        // The comparison is strict, so an accuracy of 0 finds no axis, even for an exact zero.
        return std::abs(value) < accuracy ? axis : VectorAxis::None;
    };
    return ifNearZero(vector.x, VectorAxis::X) | ifNearZero(vector.y, VectorAxis::Y) |
           ifNearZero(vector.z, VectorAxis::Z);
}

float GetCapacity(Vector3 size) {
    return size.x * size.y * size.z;
}

std::string Hash(Vector2 vector) {
    return fmt::format("{}_{}", CeilToInt(vector.x), CeilToInt(vector.y));
}

std::string Hash(Vector3 vector) {
    // (1.2, -1.5, 3) gives "2_-1_3". Points that round up to the same whole numbers share a text.
    return fmt::format("{}_{}", Hash(ToVector2(vector)), CeilToInt(vector.z));
}

Vector3 RandomConeVector(Vector3 mainDirection, float range, float angle) {
    // Half the opening angle spans the radius: 90 degrees at a range of 10 give tan(45°) * 10 =
    // 10. The radius grows without bound towards 180 degrees.
    const float radius = std::tan(glm::radians(angle) / 2) * range;
    // The random disc lies in the XY plane, and LookRotation turns it to stand square to the
    // direction. The direction must have length 1 for `range` to be the true distance.
    return mainDirection * range + LookRotation(mainDirection) * ToVector3(Random().InsideUnitCircle() * radius);
}

}  // namespace throng::VectorUtills
