/*
 * Turns a camera's lens settings and its object's pose into a CameraView, and maps points between
 * world, viewport and screen. The mapping methods go through View(), which rebuilds its cached
 * view only when the inputs it compares have changed, so the setters merely store values. Screen
 * points are viewport points scaled by the screen's size. Enabling a camera puts it in
 * RenderWorld's list, from which Main() takes the first that fits.
 */
#include "engine/render/Camera.h"

#include "engine/device/Device.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

constexpr float SmallestLens = 0.001f;
constexpr float WidestAngle = 179;

/// Half the width and height of what is seen at a depth.
Vector2 HalfSizeAt(const CameraView& view, float aspect, float depth) {
    return Vector2(aspect, 1) * view.HalfHeight * (view.IsOrthographic ? 1 : depth);
}

}  // namespace

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("orthographic", _isOrthographic);
    fields("fieldOfView", _fieldOfView);
    fields("orthographicSize", _orthographicSize);
    fields("minAspect", _minAspect);
    fields("nearClip", _nearClip);
    fields("farClip", _farClip);
    fields("depth", _depth);
    fields("cullingMask", _cullingMask);
    fields("clear", _clear);
    fields("backgroundColor", _backgroundColor);
    fields.Require(_nearClip < _farClip, "nearClip must be below farClip", "nearClip");
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : EngineState<RenderWorld>().Cameras()) {
        if (camera->_clear != CameraClear::Depth)
            return camera;
    }
    return nullptr;
}

void Camera::SetClipRange(float nearClip, float farClip) {
    _nearClip = nearClip;
    _farClip = farClip;
}

float Camera::Aspect() const {
    return CurrentDevice().Screen().Aspect();
}

const CameraView& Camera::View() const {
    const float aspect = Aspect();
    // At 180 degrees the tangent of half the angle has no finite value, so the angle stops at 179.
    // The lower limit keeps the projection from dividing by zero.
    const float lens =
        std::max(_isOrthographic ? _orthographicSize : std::min(_fieldOfView, WidestAngle), SmallestLens);
    const ViewInputs inputs{Object().LocalToWorld(), {lens, aspect, _nearClip, _farClip}, _isOrthographic};
    if (inputs == _viewInputs)
        return _view;

    _viewInputs = inputs;
    // With _minAspect 1.6 on a screen of aspect 0.8, growth is 2: an orthographic size of 5
    // becomes 10, and the half width 10 * 0.8 = 8, the same as 5 * 1.6. A wider screen leaves the
    // view as it is.
    const float growth = std::max(_minAspect / aspect, 1.0f);
    if (_isOrthographic) {
        _view = CameraView::Orthographic(Object().Position(), Object().Rotation(), lens * growth, aspect, _nearClip,
                                         _farClip);
    } else {
        // The tangent grows, not the angle: 60 degrees with a growth of 2 gives about 98 degrees,
        // not 120.
        const float angle = 2 * glm::degrees(std::atan(std::tan(glm::radians(lens / 2)) * growth));
        _view = CameraView::Perspective(Object().Position(), Object().Rotation(), angle, aspect,
                                        std::max(_nearClip, SmallestLens), _farClip);
    }
    return _view;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const CameraView& view = View();
    const Vector3 offset = world - view.Position;
    const float depth = view.DepthOf(world);
    const Vector2 across(glm::dot(offset, view.Right), glm::dot(offset, view.Up));
    // Behind the camera the depth is negative, which mirrors x and y in perspective, so check z
    // before using them.
    return {0.5f + 0.5f * across / HalfSizeAt(view, Aspect(), depth == 0 ? SmallestLens : depth), depth};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const CameraView& view = View();
    const Vector2 across = (Vector2(viewport) * 2.0f - 1.0f) * HalfSizeAt(view, Aspect(), viewport.z);
    return view.Position + view.Right * across.x + view.Up * across.y + view.Forward * viewport.z;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(CurrentDevice().Screen().Size, 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(CurrentDevice().Screen().Size, 1));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, _nearClip});
    // Two depths at one screen point give the direction for both projections: along Forward when
    // orthographic, spreading out from the camera in perspective.
    return {origin, Normalized(ScreenToWorldPoint({screen, _farClip}) - origin)};
}

void Camera::OnEnable() {
    EngineState<RenderWorld>()._cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(EngineState<RenderWorld>()._cameras, Ref(this));
}

}  // namespace throng
