#include "framework/levels/CameraUtils.h"

#include "engine/canvas/UiSpace.h"
#include "engine/render/Camera.h"
#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/levels/GameContainer.h"

namespace throng {

Ref<Camera> CameraUtils::GetCamera(ProjectCameraType type) {
    return type == ProjectCameraType::Gui ? UiSpace::GetCamera() : GameContainer::Instance()->MainCamera();
}

void LookAtCameraObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("lookTarget", LookTarget);
    fields("updateType", _updateType);
}

void LookAtCameraObject::OnEnable() {
    MainGameMonoBehavour::Instance()->AddUpdater(_updateType, Bind(this, &LookAtCameraObject::Turn));
}

void LookAtCameraObject::OnDisable() {
    MainGameMonoBehavour::Instance()->RemoveUpdater(_updateType, Bind(this, &LookAtCameraObject::Turn));
}

void LookAtCameraObject::Start() {
    if (LookTarget)
        return;
    if (const Ref<Camera> camera = CameraUtils::GetCamera(ProjectCameraType::Default))
        LookTarget = camera->Object();
}

void LookAtCameraObject::Turn() {
    if (LookTarget)
        Object().LookAt(LookTarget->Position());
}

}  // namespace throng
