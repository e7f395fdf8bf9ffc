/*
 * Turns the object after the frame's updates by copying the main camera's rotation, not by aiming
 * at its position.
 */
#include "engine/render/Billboard.h"

#include "engine/render/Camera.h"

namespace throng {

void Billboard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("staysUpright", _staysUpright);
}

void Billboard::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const SceneObject& eye = camera->Object();
    // Upright, it follows only the camera's heading.
    Object().SetRotation(_staysUpright ? LookRotation(ProjectOnPlane(eye.Forward(), Axis::Up)) : eye.Rotation());
}

}  // namespace throng
