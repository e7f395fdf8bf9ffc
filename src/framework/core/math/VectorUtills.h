#pragma once

#include "engine/base/Math.h"
#include "framework/core/math/VectorAxis.h"

#include <string>

namespace throng {

class SceneObject;

/// Vectors, axis by axis.
namespace VectorUtills {

inline constexpr float DefaultAccuracy = 0.01f;

inline Vector3 ToVector3(Vector2 vector) {
    return {vector, 0};
}

inline Vector3 ToVector3_XZ(Vector2 vector) {
    return {vector.x, 0, vector.y};
}

inline Vector2 ToVector2(Vector3 vector) {
    return {vector.x, vector.y};
}

// These give a copy of a vector or a quaternion with one component replaced.

template <class T>
[[nodiscard]] T SetX(T source, float value) {
    source.x = value;
    return source;
}

template <class T>
[[nodiscard]] T SetY(T source, float value) {
    source.y = value;
    return source;
}

template <class T>
[[nodiscard]] T SetZ(T source, float value) {
    source.z = value;
    return source;
}

template <class T>
[[nodiscard]] T SetW(T source, float value) {
    source.w = value;
    return source;
}

// These change the local position and the local Euler angles.
void SetXPosition(SceneObject& object, float value);
void SetYPosition(SceneObject& object, float value);
void SetZPosition(SceneObject& object, float value);
void SetXRotation(SceneObject& object, float degrees);
void SetYRotation(SceneObject& object, float degrees);
void SetZRotation(SceneObject& object, float degrees);

// A difference of exactly the accuracy counts as different.
bool IsEquals(Vector3 a, Vector3 b, float accuracy = DefaultAccuracy);
bool IsEquals(Vector2 a, Vector2 b, float accuracy = DefaultAccuracy);
bool IsEquals(Vector3 a, Vector3 b, VectorAxis axis, float accuracy = DefaultAccuracy);
bool IsEquals(Vector2 a, Vector2 b, VectorAxis axis, float accuracy = DefaultAccuracy);
/// 0 if equal, 1 if `a` is nowhere less, -1 if it is nowhere greater, and 2 if the axes disagree.
int CompareTo(Vector3 a, Vector3 b);

/// The reciprocal of each component.
Vector3 Invert(Vector3 vector);
/// Zeroes the other axes.
Vector3 CorrectAxis(Vector3 vector, VectorAxis axis);
Vector3 CorrectAxis(Vector2 vector, VectorAxis axis);
/// The axes on which the vector is close to zero.
VectorAxis GetAxis(Vector3 vector, float accuracy = DefaultAccuracy);
/// The volume of a box of that size.
float GetCapacity(Vector3 size);

/// The components rounded up: "2_-1".
std::string Hash(Vector2 vector);
std::string Hash(Vector3 vector);

/// A random point on the base of a cone of that length and full opening angle.
Vector3 RandomConeVector(Vector3 mainDirection, float range, float angle);

}  // namespace VectorUtills

/// Raw components; the result is not normalised.
namespace QuaternionUtils {
using VectorUtills::SetW;
using VectorUtills::SetX;
using VectorUtills::SetY;
using VectorUtills::SetZ;
}  // namespace QuaternionUtils

}  // namespace throng
