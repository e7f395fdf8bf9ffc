#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace throng {

/// Where a camera stands and what it sees, at one moment.
struct CameraView {
    Vector3 Position;
    Vector3 Right = Axis::Right;
    Vector3 Up = Axis::Up;
    Vector3 Forward = Axis::Forward;
    bool IsOrthographic = false;
    Matrix4 WorldToClip{1};
    /// Half the screen's height in world units; with perspective, at a depth of 1.
    float HalfHeight = 1;
    std::array<Plane, 6> Frustum;

    static CameraView Perspective(Vector3 position, Quaternion rotation, float fieldOfView, float aspect,
                                  float nearClip, float farClip);
    static CameraView Orthographic(Vector3 position, Quaternion rotation, float halfHeight, float aspect,
                                   float nearClip, float farClip);

    bool Sees(const Bounds& bounds) const;
    float DepthOf(Vector3 point) const { return glm::dot(point - Position, Forward); }
    /// The share of the screen's height that a length at that point covers.
    float ScreenShare(Vector3 point, float length) const;
};

}  // namespace throng
