#pragma once

#include "engine/scene/Component.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/core/Lifecycle.h"
#include "framework/levels/LevelTypes.h"

namespace throng {

class CameraController;
class CommonLevel;
class CommonLevelChildLoader;

enum class CommonLevelState { None, Initialized, Started, Finished, Disposed };

/// How a level ended. A game adds to it by deriving.
struct CommonLevelFinishInfo {
    bool IsWin = false;
    std::string FinishType;

    virtual ~CommonLevelFinishInfo() = default;
};

/// Extra data that a level or its entry can carry.
class CommonLevelInfoImpl : public Describable {
public:
    virtual void Refresh(CommonLevel& asset) = 0;
};

/// The component at the root of a level's template. The level manager takes it through its life.
class CommonLevel : public Component, public IFullInititable {
public:
    Event<CommonLevelState> OnLevelStateChanged;
    Event<> OnLevelStarted;
    Event<const CommonLevelFinishInfo&> OnLevelFinished;
    Event<> OnLevelDisposed;

    void Describe(Fields& fields) override;

    void Initialize() override;
    virtual void StartLevel();
    /// Only the first call counts.
    void FinishLevel(bool isWin);
    void Dispose() final;

    CommonLevelState CurrentState() const { return _currentState; }
    void SetCurrentState(CommonLevelState state);
    virtual bool IsLevelFinished() const { return _currentState == CommonLevelState::Finished; }
    /// From 0 to 1.
    virtual float Progress() const { return _defaultProgress; }
    /// Scaled seconds since the start.
    float PlayTime() const;
    CommonLevelFinishInfo& FinishInfo();

    /// The level's place in the player's sequence, from 0. It is set before Initialize.
    virtual int LevelIndex() const { return _levelIndex; }
    virtual void SetLevelIndex(int index) { _levelIndex = index; }
    const std::string& LevelType() const { return _levelType; }
    const std::string& LevelDifficulty() const { return _levelDifficulty; }
    const std::string& LevelGameMode() const { return _levelGameMode; }
    const std::string& TutorialType() const { return _tutorialType; }
    bool IsBossLevel() const { return _levelType == LevelTypes::Boss; }
    bool IsNormalLevel() const { return _levelType == LevelTypes::Normal; }
    bool IsBonusLevel() const { return _levelType == LevelTypes::Bonus; }
    bool IsTutorial() const { return _tutorialType != LevelTutorialTypes::None; }
    const std::shared_ptr<CommonLevelInfoImpl>& LevelInfoImpl() const { return _levelInfoImpl; }

    Ref<CameraController> GetCameraController() const { return _cameraController; }
    virtual Ref<SceneObject> PlayableGameCenterPoint() const;
    virtual Ref<SceneObject> SpawnObjectsRoot() const { return _spawnObjectsRoot; }
    virtual Ref<SceneObject> CanvasUiSpawnObjectsRoot() const { return _canvasUiSpawnObjectsRoot; }
    Ref<CommonLevelChildLoader> LevelChildLoader() const { return _levelChildLoader; }
    void SetLevelChildLoader(Ref<CommonLevelChildLoader> loader) { _levelChildLoader = loader; }

    /// The level's connector for world markers of that type, if it has one and it is a T.
    template <class T>
    Ref<T> GetWorldObjectConnector(std::string_view type) {
        return FindWorldObjectConnector(type).As<T>();
    }

protected:
    virtual Ref<Tracked> FindWorldObjectConnector(std::string_view /*type*/) { return nullptr; }
    virtual std::unique_ptr<CommonLevelFinishInfo> DefaultFinishInfo() const;
    virtual void PreFinishImpl(bool isWin);
    virtual void PostFinishImpl(bool isWin);
    virtual void DisposeImpl();

private:
    std::string _levelType = LevelTypes::Normal;
    std::string _levelDifficulty = AnalyticsKeys::Levels::LevelDifficulties::Normal;
    std::string _levelGameMode = AnalyticsKeys::Levels::GameMode::Classic;
    std::string _tutorialType = LevelTutorialTypes::None;
    std::shared_ptr<CommonLevelInfoImpl> _levelInfoImpl;
    Ref<CameraController> _cameraController;
    Ref<SceneObject> _spawnObjectsRoot;
    Ref<SceneObject> _canvasUiSpawnObjectsRoot;
    Ref<CommonLevelChildLoader> _levelChildLoader;

    CommonLevelState _currentState = CommonLevelState::None;
    std::unique_ptr<CommonLevelFinishInfo> _finishInfo;
    float _defaultProgress = 0;
    double _timeStart = 0;
    int _levelIndex = 0;
};

}  // namespace throng
