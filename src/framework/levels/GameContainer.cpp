/*
 * Answers shared questions about the current level, its cameras and the device by passing them on
 * to the object that knows. It keeps no copy of the level: each call asks the level manager
 * afresh, so answers change as soon as a level is built or destroyed. Callers must expect null
 * between levels.
 */
#include "framework/levels/GameContainer.h"

#include "framework/camera/CameraController.h"
#include "framework/device/quality/DeviceSpecificSettingsStorage.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/TextsSettings.h"
#include "framework/levels/statistics/StatisticsManager.h"

namespace throng {

namespace {

/// Asking must not be what creates the level manager.
Ref<CommonLevel> CurrentLevel() {
    return CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
}

}  // namespace

void GameContainer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("textsSettings", _textsSettings);
    fields("deviceSpecificSettings", _deviceSpecificSettings);
    fields("shouldChangeFixedDeltaTimeInTimeManager", _shouldChangeFixedDeltaTimeInTimeManager);
}

void GameContainer::Initialize() {
    // Without settings for the device, IsWeakDevice keeps its default of false.
    if (const auto storage = DeviceSpecificSettings())
        IsWeakDevice = storage->CurrentDeviceSpecific().ShouldConsiderWeak;
}

Ref<Camera> GameContainer::MainCamera() const {
    // Goes through the virtual GetCameraController, so a subclass that overrides it changes the
    // main camera as well. A level without a controller gives null, just as having no level does.
    const Ref<CameraController> controller = GetCameraController();
    return controller ? controller->CurrentCamera() : nullptr;
}

Ref<CameraController> GameContainer::GetCameraController() const {
    return CurrentLevel() ? CurrentLevel()->GetCameraController() : nullptr;
}

Ref<SceneObject> GameContainer::DefaultSpawnObjectsRoot() const {
    return CurrentLevel() ? CurrentLevel()->SpawnObjectsRoot() : nullptr;
}

Ref<SceneObject> GameContainer::PlayableGameCenterPoint() const {
    return CurrentLevel() ? CurrentLevel()->PlayableGameCenterPoint() : nullptr;
}

CurrentLevelAnalyticsInfo GameContainer::GetCurrentLevelAnalyticsInfo() const {
    // A current level implies that the manager exists, so Instance is not what creates it here.
    // Otherwise the saved value is used, which the manager writes whenever it builds a level.
    return CurrentLevel() ? CommonLevelsManager::Instance()->CurrentLevelAnalytics()
                          : StatisticsManager::Instance().LastLevelAnalyticsInfo.Get();
}

Ref<DeviceSpecificSettingsStorage> GameContainer::DeviceSpecificSettings() const {
    return _deviceSpecificSettings.AndroidValue();
}

}  // namespace throng
