/*
 * Picks the interface or the main game camera, and keeps an object turned towards its target on
 * each Refresh.
 */
#include "framework/levels/CameraUtils.h"

#include "engine/canvas/UiSpace.h"
#include "engine/render/Camera.h"
#include "framework/levels/GameContainer.h"

namespace throng {

Ref<Camera> CameraUtils::GetCamera(ProjectCameraType type) {
    return type == ProjectCameraType::Gui ? UiSpace::GetCamera() : GameContainer::Instance()->MainCamera();
}

void LookAtCameraObject::Describe(Fields& fields) {
    HubUpdatedComponent::Describe(fields);
    fields("lookTarget", LookTarget);
}

void LookAtCameraObject::Start() {
    // A target set in the scene wins over the camera.
    if (LookTarget)
        return;
    if (const Ref<Camera> camera = CameraUtils::GetCamera(ProjectCameraType::Default))
        LookTarget = camera->Object();
}

void LookAtCameraObject::Refresh() {
    // With neither a target nor a camera, the object keeps its rotation.
    if (LookTarget)
        Object().LookAt(LookTarget->Position());
}

}  // namespace throng
