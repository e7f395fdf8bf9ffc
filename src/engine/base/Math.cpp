/*
 * Scalar, vector and rotation helpers on top of glm, which takes radians where these take degrees.
 * Normalized returns exact zero when there is no usable direction, and the rotation builders test
 * for that zero to choose a fallback instead of dividing by nothing. No state is kept here:
 * SmoothDamp's velocity belongs to the caller.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace throng {

namespace {

constexpr float ShortestDirection = 1e-5f;

template <class V>
V NormalizedOrZero(V vector) {
    const float length = glm::length(vector);
    // A NaN or infinite length also gives zero, as happens when the squares of huge components
    // overflow.
    return length > ShortestDirection && std::isfinite(length) ? vector / length : V(0);
}

// Solves the spring exactly over the step rather than adding up small ones, so it stays stable at
// long frames. From rest, 1 away, with smoothTime 1 and a step of 1: frequency 2, travel 2, decay
// 0.135, so 0.406 is left.
template <class V>
V SmoothDampAny(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    // A paused frame must leave the velocity alone too.
    if (deltaTime <= 0)
        return current;
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const V offset = current - target;
    const V travel = (velocity + frequency * offset) * deltaTime;
    const V newOffset = (offset + travel) * decay;
    // An offset that now points the other way has passed the target, so the motion stops there
    // instead of swinging back.
    const bool hasOvershot = glm::dot(offset, newOffset) < 0;
    velocity = hasOvershot ? V(0) : (velocity - frequency * travel) * decay;
    return hasOvershot ? target : target + newOffset;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Expects a unit vector. One close to Up would make a cross product near zero, so Right stands
    // in.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Right, direction));
}

/// Rounding leaves tiny negative angles, which should read as 0 and not as almost 360.
float WrapToDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // Works for a falling span as well: 2.5 between 10 and 0 is -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Lands exactly on the target when within reach; a negative maxDelta moves away from it.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return target >= current ? current + maxDelta : current - maxDelta;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // The zero test matters when maxDistance is negative, as the division below would then be 0 /
    // 0.
    if (distance == 0 || distance <= maxDistance)
        return target;
    return current + (target - current) / distance * maxDistance;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDampAny(current, target, velocity, smoothTime, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return SmoothDampAny(current, target, velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length) {
    if (length <= 0)
        return 0;
    // fmod keeps the sign of the value, so -30 in 360 stays -30 and needs a length added to become
    // 330.
    const float remainder = std::fmod(value, length);
    const float wrapped = remainder < 0 ? remainder + length : remainder;
    // A tiny negative remainder plus the length can round to the length itself, which is out of
    // range. NaN fails the test too and gives 0.
    return wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // Rises to the length and falls back: for length 3, value 4 gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, read as -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance is absolute below 1 and relative above. Equality comes first because equal
    // infinities differ by NaN.
    return a == b || std::abs(a - b) < 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

double RoundHalfToEven(double value) {
    // Relies on the default rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside int's range is undefined, so it is clamped first; NaN would slip
    // through Clamp.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return ToInt(RoundHalfToEven(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float Angle(Vector3 a, Vector3 b) {
    // Both terms carry the same factor of the two lengths, so neither vector need be unit, and
    // atan2 stays precise near 0 and 180 where an arc cosine would not.
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // Forward to Right about Up is +90, since their cross product points along Up.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrapToDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about one axis, so yaw takes all of the turn.
    if (level < 1e-4)
        return {pitch, WrapToDegrees(std::atan2(-right.z, right.x)), 0};
    // Both roll terms carry the cosine of the pitch, which atan2 cancels. Pitch stays within 90 of
    // level, so FromEuler of (120, 0, 0) reads back as (60, 180, 180): the same rotation, other
    // numbers.
    return {pitch, WrapToDegrees(std::atan2(forward.x, forward.z)), WrapToDegrees(std::atan2(right.y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 ahead = Normalized(forward);
    if (ahead == Vector3(0))
        return {};
    const Vector3 right = Normalized(glm::cross(up, ahead));
    // `up` is zero or parallel to `forward`, so no roll can be told from it.
    if (right == Vector3(0))
        return FromToRotation(Axis::Forward, ahead);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = Normalized(glm::cross(from, to));
    // Opposite vectors have no cross product, and any perpendicular axis serves for the half turn.
    // Equal ones fall through to a zero axis, which AngleAxis turns into the identity.
    if (axis == Vector3(0) && glm::dot(from, to) < 0)
        return AngleAxis(180, AnyPerpendicular(from));
    return AngleAxis(Angle(from, to), axis);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3. A negative limit clamps to 0 and stays at
    // `from`.
    return angle == 0 || angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
    // angle is at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace throng
