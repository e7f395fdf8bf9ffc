/*
 * Takes a level from initialised through started and finished to disposed, raising events on the
 * way. State changes go through SetCurrentState, and FinishLevel and Dispose compare the order of
 * the states to refuse a repeat. Ending has two overridable halves: the first records the result,
 * the second announces it.
 */
#include "framework/levels/CommonLevel.h"

#include "framework/camera/CameraController.h"
#include "framework/levels/CommonLevelChildLoader.h"

namespace throng {

void CommonLevel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("levelType", _levelType);
    fields("levelDifficulty", _levelDifficulty);
    fields("levelGameMode", _levelGameMode);
    fields("tutorialType", _tutorialType);
    fields("levelInfoImpl", _levelInfoImpl);
    fields("cameraController", _cameraController);
    fields("spawnObjectsRoot", _spawnObjectsRoot);
    fields("canvasUiSpawnObjectsRoot", _canvasUiSpawnObjectsRoot);
    fields("levelChildLoader", _levelChildLoader);
}

void CommonLevel::Initialize() {
    if (_levelChildLoader)
        _levelChildLoader->LoadPrefabsToLevel();
    SetCurrentState(CommonLevelState::Initialized);
}

void CommonLevel::StartLevel() {
    // The clock is read before the events go out, so their listeners already get a PlayTime
    // counted from this start.
    _timeStart = Time::Now();
    SetCurrentState(CommonLevelState::Started);
    OnLevelStarted.Raise();
}

void CommonLevel::FinishLevel(bool isWin) {
    // A disposed level refuses to finish too, while one that was never started can still finish.
    if (_currentState >= CommonLevelState::Finished)
        return;
    PreFinishImpl(isWin);
    PostFinishImpl(isWin);
}

void CommonLevel::Dispose() {
    if (_currentState < CommonLevelState::Disposed)
        DisposeImpl();
}

void CommonLevel::SetCurrentState(CommonLevelState state) {
    // The new state is stored before the event, so a listener reads it from CurrentState. Setting
    // the same state again raises nothing.
    if (std::exchange(_currentState, state) != state)
        OnLevelStateChanged.Raise(state);
}

float CommonLevel::PlayTime() const {
    return static_cast<float>(Time::Now() - _timeStart);
}

CommonLevelFinishInfo& CommonLevel::FinishInfo() {
    // Made on first use, so details can be filled in before FinishLevel sets IsWin on the same
    // object.
    if (!_finishInfo)
        _finishInfo = DefaultFinishInfo();
    return *_finishInfo;
}

Ref<SceneObject> CommonLevel::PlayableGameCenterPoint() const {
    return _cameraController ? &_cameraController->Object() : nullptr;
}

std::unique_ptr<CommonLevelFinishInfo> CommonLevel::DefaultFinishInfo() const {
    return std::make_unique<CommonLevelFinishInfo>();
}

void CommonLevel::PreFinishImpl(bool isWin) {
    FinishInfo().IsWin = isWin;
    _defaultProgress = isWin ? 1 : 0;
    SetCurrentState(CommonLevelState::Finished);
}

void CommonLevel::PostFinishImpl(bool) {
    OnLevelFinished.Raise(FinishInfo());
}

void CommonLevel::DisposeImpl() {
    SetCurrentState(CommonLevelState::Disposed);
    OnLevelDisposed.Raise();
    if (_cameraController)
        _cameraController->Dispose();
}

}  // namespace throng
