#pragma once

#include "framework/core/time/DelayManager.h"
#include "framework/levels/state/GameStateManager.h"

namespace throng {

/// Lends the level's camera to a part of the scene: another preset and another target.
class GameStateCamera {
public:
    void Describe(Fields& fields);
    void Take();
    /// The target comes back; the preset stays.
    void GiveBack();

private:
    bool _shouldChangeCamera = true;
    Ref<SceneObject> _cameraPoint;
    std::string _cameraType;

    Action<> _restoreTarget;
};

/// A part of the scene that is shown while the game is in one state.
template <class T>
class GameStateEntity : public SingletonMonoBehaviour<T> {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("stateObject", _stateObject);
        fields("gameState", _gameState);
        _camera.Describe(fields);
    }

    /// Starts hidden, even if the game is in the part's state.
    void Initialize() override {
        GameStateManager::Instance()->OnGameStateChanged += Bind(this, &GameStateEntity::OnGameStateChanged);
        SwitchActivity(false, /*isInitialize=*/true);
    }

    bool IsShown() const { return _isActive; }
    GameState GetGameState() const { return _gameState; }

    /// Shows in the late phase, by when the part that is leaving has hidden, unless the state has changed again.
    void TryShow() {
        const GameState state = GameStateManager::Instance()->GetGameState();
        DelayManager::Instance()->ExecuteBeforeLateUpdate(Bind(this, [this, state] {
            if (!_isActive && GameStateManager::Instance()->GetGameState() == state)
                Show();
        }));
    }

    void TryHide() {
        if (_isActive)
            Hide();
    }

    virtual void Show() {
        SwitchActivity(true, /*isInitialize=*/false);
        _camera.Take();
    }

    virtual void Hide() {
        SwitchActivity(false, /*isInitialize=*/false);
        _camera.GiveBack();
    }

protected:
    virtual void SwitchActivity(bool isActive, bool /*isInitialize*/) {
        _isActive = isActive;
        if (_stateObject)
            _stateObject->SetActive(isActive);
    }

private:
    void OnGameStateChanged() {
        // The event's own state is out of date if an earlier listener has changed it again.
        if (GameStateManager::Instance()->GetGameState() == _gameState)
            TryShow();
        else
            TryHide();
    }

    Ref<SceneObject> _stateObject;
    GameState _gameState = GameState::None;
    GameStateCamera _camera;
    bool _isActive = false;
};

}  // namespace throng
