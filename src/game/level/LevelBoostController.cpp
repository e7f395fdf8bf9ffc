#include "game/level/LevelBoostController.h"

#include "framework/camera/CameraController.h"
#include "game/crowd/CrowdBase.h"
#include "game/level/LevelBase.h"

namespace throng {

void LevelBoostController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("level", _level);
    fields("boostFovSwitchInfo", _boostFovSwitchInfo);
    fields("returnFovSwitchInfo", _returnFovSwitchInfo);
    fields("boostEffect", _boostEffect);
}

void LevelBoostController::Initialize() {
    SwitchActivity(false);
}

void LevelBoostController::Activate(float time) {
    const Ref<CameraController> camera = _level->GetCameraController();
    // During a boost, and while the view narrows after one, the camera does not show the view to go back to.
    if (!_boostEnd.IsRunning() && Time::Now() >= _viewRestoredAt)
        _returnFovSwitchInfo.Value = camera->CameraSize();
    SwitchActivity(true);
    camera->SwitchSize(_boostFovSwitchInfo);
    _boostEnd.Stop();
    _boostEnd = _level->ExecuteInTime(time, Bind(this, &LevelBoostController::Deactivate));
}

void LevelBoostController::Deactivate() {
    SwitchActivity(false);
    _level->GetCameraController()->SwitchSize(_returnFovSwitchInfo);
    _viewRestoredAt = Time::Now() + _returnFovSwitchInfo.Duration;
}

void LevelBoostController::SwitchActivity(bool isActive) {
    _level->CrowdController()->SwitchBoostActivity(isActive);
    if (_boostEffect)
        _boostEffect->SetActive(isActive);
}

}  // namespace throng
