/*
 * Builds a view from a pose and a projection, and tests bounds and sizes against it. Both
 * factories go through MakeView, which reads the half height and the frustum planes back out of
 * the matrices, so that culling agrees with what is drawn.
 */
#include "engine/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace throng {

namespace {

constexpr float NearestDepth = 0.01f;

CameraView MakeView(Vector3 position, Quaternion rotation, const Matrix4& projection) {
    CameraView view{.Position = position,
                    .Right = rotation * Axis::Right,
                    .Up = rotation * Axis::Up,
                    .Forward = rotation * Axis::Forward};
    const Quaternion back = glm::conjugate(rotation);
    view.WorldToClip = projection * ComposeMatrix(back * -position, back, Vector3(1));
    // This entry is 1 / halfHeight when orthographic and 1 / tan(half the angle) in perspective,
    // so 60 degrees give about 0.577.
    view.HalfHeight = 1 / projection[1][1];

    const Matrix4 rows = glm::transpose(view.WorldToClip);
    for (int side = 0; side < 6; ++side) {
        // A visible point has x, y and z between -w and w in clip space. Adding an axis row to the
        // w row gives the left, bottom and near planes, subtracting it the right, top and far
        // ones, all facing inward.
        const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        const float length = glm::length(Vector3(plane));
        view.Frustum[side] = {Vector3(plane) / length, plane.w / length};
    }
    return view;
}

}  // namespace

CameraView CameraView::Perspective(Vector3 position, Quaternion rotation, float fieldOfView, float aspect,
                                   float nearClip, float farClip) {
    return MakeView(position, rotation, glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip));
}

CameraView CameraView::Orthographic(Vector3 position, Quaternion rotation, float halfHeight, float aspect,
                                    float nearClip, float farClip) {
    const float halfWidth = halfHeight * aspect;
    CameraView view = MakeView(position, rotation,
                               glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip));
    view.IsOrthographic = true;
    return view;
}

bool CameraView::Sees(const Bounds& bounds) const {
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.Extents();
    // The second term is the box's reach along the normal. Only a box wholly outside one plane
    // fails, so one just beyond a corner of the frustum may still pass.
    return std::ranges::all_of(Frustum, [&](const Plane& plane) {
        return plane.SignedDistance(center) + glm::dot(glm::abs(plane.Normal), extents) >= 0;
    });
}

float CameraView::ScreenShare(Vector3 point, float length) const {
    // The lower limit on depth keeps a point at or behind the camera from giving an infinite or
    // negative share.
    return length / (2 * HalfHeight * (IsOrthographic ? 1 : std::max(DepthOf(point), NearestDepth)));
}

}  // namespace throng
