#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"
#include "framework/core/values/MultiPlatformInfo.h"
#include "framework/levels/statistics/LevelRecords.h"

namespace throng {

class Camera;
class CameraController;
class DeviceSpecificSettingsStorage;
class TextsSettings;

/// Where the parts of the game find what many of them share.
class GameContainer : public SingletonMonoBehaviourResource<GameContainer> {
public:
    bool IsWeakDevice = false;

    void Describe(Fields& fields) override;
    void Initialize() override;

    // These four belong to the current level, and are null when there is none.
    virtual Ref<Camera> MainCamera() const;
    virtual Ref<CameraController> GetCameraController() const;
    virtual Ref<SceneObject> DefaultSpawnObjectsRoot() const;
    virtual Ref<SceneObject> PlayableGameCenterPoint() const;
    /// With no level, that of the last level built, in this run or an earlier one.
    virtual CurrentLevelAnalyticsInfo GetCurrentLevelAnalyticsInfo() const;

    Ref<TextsSettings> GetTextsSettings() const { return _textsSettings; }
    Ref<DeviceSpecificSettingsStorage> DeviceSpecificSettings() const;
    bool ShouldChangeFixedDeltaTimeInTimeManager() const { return _shouldChangeFixedDeltaTimeInTimeManager; }

private:
    Ref<TextsSettings> _textsSettings;
    MultiPlatformInfo<Ref<DeviceSpecificSettingsStorage>> _deviceSpecificSettings;
    bool _shouldChangeFixedDeltaTimeInTimeManager = true;
};

}  // namespace throng
