/*
 * Changes the state in a fixed order: the new state is stored, the callback for that pair of
 * states runs, and then the listeners are told. If the callback changes the state itself, the
 * listeners hear the final state twice.
 */
#include "framework/levels/state/GameStateManager.h"

namespace throng {

void GameStateManager::SetGameState(GameState state) {
    if (state == _gameState)
        return;
    _prevState = std::exchange(_gameState, state);
    // The new state comes first in the key: going from Menu to Game looks up {Game, Menu}.
    if (const auto transition = _registeredStates.find({state, _prevState}); transition != _registeredStates.end())
        transition->second();
    OnGameStateChanged.Raise(_gameState);
}

void GameStateManager::RegisterState(GameState state, GameState prevState, Action<> callback) {
    _registeredStates.emplace(GameStateSwitchInfo{state, prevState}, std::move(callback));
}

void GameStateManager::RegisterState(GameState state, std::initializer_list<GameState> prevStates,
                                     const Action<>& callback) {
    for (const GameState prevState : prevStates)
        RegisterState(state, prevState, callback);
}

}  // namespace throng
