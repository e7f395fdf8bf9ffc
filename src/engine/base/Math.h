#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <numbers>

namespace throng {

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees. Vectors start at zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float Pi = std::numbers::pi_v<float>;

/// Unlike std::clamp, accepts bounds that are the wrong way round: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two ends, in [0, 1]; 0 for an empty span.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// Eases towards the target like a critically damped spring; `velocity` carries its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

double RoundHalfToEven(double value);
/// Truncates; saturates at the ends of int, and gives 0 for NaN.
int ToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The unit vector, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
float Angle(Vector3 a, Vector3 b);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Applies Z, then X, then Y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle is in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +Z to `forward`; the identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Takes the shorter way round; t is clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace throng
