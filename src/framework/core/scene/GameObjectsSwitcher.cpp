#include "framework/core/scene/GameObjectsSwitcher.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace throng {

namespace {

void Switch(bool isEnabled, const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->SetActive(isEnabled);
    }
}

}  // namespace

void GameObjectsSwitcher::Describe(Fields& fields) {
    fields("enabledGameObjects", _enabledGameObjects);
    fields("disabledGameObjects", _disabledGameObjects);
}

void GameObjectsSwitcher::SwitchActivity(bool isEnabled, bool isForce) {
    if (!isForce && _isActive == isEnabled)
        return;
    _isActive = isEnabled;
    Switch(isEnabled, _enabledGameObjects);
    Switch(!isEnabled, _disabledGameObjects);
}

void GameObjectsSwitcher::SwitchFullActivity(bool isEnabled) {
    _isActive.reset();
    Switch(isEnabled, _enabledGameObjects);
    Switch(isEnabled, _disabledGameObjects);
}

}  // namespace throng
