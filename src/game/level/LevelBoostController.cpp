/*
 * Turns the crowd's boost, its effect and the wider view on together, and off again when a delay
 * owned by the level ends. LevelBase must make the crowd before it calls Initialize(), since
 * switching goes through it.
 */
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
    // Read once: at a pickup, an earlier boost or a jump may still be widening the view.
    _returnFovSwitchInfo.Value = _level->GetCameraController()->CameraSize();
    SwitchActivity(false);
}

void LevelBoostController::Activate(float time) {
    SwitchActivity(true);
    _level->GetCameraController()->SwitchSize(_boostFovSwitchInfo);
    // Cancels the end of an earlier boost. With 5 s boosts picked up at 0 and 3 s, the first end
    // would cut the second off at 5 instead of 8.
    _boostEnd.Stop();
    _boostEnd = _level->ExecuteInTime(time, Bind(this, &LevelBoostController::Deactivate));
}

void LevelBoostController::Deactivate() {
    SwitchActivity(false);
    _level->GetCameraController()->SwitchSize(_returnFovSwitchInfo);
}

void LevelBoostController::SwitchActivity(bool isActive) {
    _level->CrowdController()->SwitchBoostActivity(isActive);
    // The effect is optional.
    if (_boostEffect)
        _boostEffect->SetActive(isActive);
}

}  // namespace throng
