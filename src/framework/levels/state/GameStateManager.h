#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"

namespace throng {

enum class GameState { None, Menu, Game, Shop, Loading, LevelsScreen, Finish, Guns, Revive };

/// Holds the state that the game is in, and is the only place where it changes.
class GameStateManager : public SingletonMonoBehaviourResource<GameStateManager> {
public:
    Event<GameState> OnGameStateChanged;

    template <class T>
    static Ref<T> SpecificInstance() {
        return Instance().As<T>();
    }

    GameState GetGameState() const { return _gameState; }
    GameState PrevState() const { return _prevState; }
    /// Runs the transition and then tells the listeners the state as it is by then. The current state is ignored.
    void SetGameState(GameState state);

    /// Only the first callback that is registered for a pair of states ever runs.
    void RegisterState(GameState state, GameState prevState, Action<> callback);
    void RegisterState(GameState state, std::initializer_list<GameState> prevStates, const Action<>& callback);

private:
    struct GameStateSwitchInfo {
        GameState State;
        GameState PrevState;
        auto operator<=>(const GameStateSwitchInfo&) const = default;
    };

    std::map<GameStateSwitchInfo, Action<>> _registeredStates;
    GameState _gameState = GameState::None;
    GameState _prevState = GameState::None;
};

}  // namespace throng
