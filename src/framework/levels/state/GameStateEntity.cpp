/*
 * Switches the camera's preset and target for a part of the scene, and keeps an action that puts
 * the old target back. GameStateEntity calls Take when it shows and GiveBack when it hides.
 */
#include "framework/levels/state/GameStateEntity.h"

#include "framework/camera/CameraController.h"
#include "framework/levels/GameContainer.h"

namespace throng {

void GameStateCamera::Describe(Fields& fields) {
    fields("shouldChangeCamera", _shouldChangeCamera);
    fields("cameraPoint", _cameraPoint);
    fields("cameraType", _cameraType);
}

void GameStateCamera::Take() {
    const Ref<CameraController> controller =
        _shouldChangeCamera ? GameContainer::Instance()->GetCameraController() : nullptr;
    if (!controller)
        return;
    // An empty type, or the one already in use, leaves the preset alone.
    if (!_cameraType.empty() && _cameraType != controller->CurrentCameraInfo().Type)
        controller->SetNewCameraInfo(_cameraType);
    if (_cameraPoint) {
        GiveBack();  // Or a second Take would remember its own point as the target to restore.
        // The present target is captured here, before the call below replaces it.
        _restoreTarget = Bind(
            controller, [controller, target = controller->CurrentTarget()] { controller->SetCurrentTarget(target); });
        controller->SetCurrentTarget(_cameraPoint);
    }
}

void GameStateCamera::GiveBack() {
    CallOnce(_restoreTarget);
}

}  // namespace throng
