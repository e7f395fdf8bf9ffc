#pragma once

#include "engine/scene/Component.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <vector>

namespace throng {

/// An object that is active only in some game states. A GameStateSwitchableController above it drives it.
class GameStateSwitchableUiElement : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsActive() const { return _isActive; }
    virtual void ApplyNewState(GameState state);
    /// Lets an element that starts hidden run for one frame off the screen, so that it is set up before it is first
    /// seen.
    virtual void CreateInitialize();

protected:
    virtual void SwitchActivity(bool isActive) { Object().SetActive(isActive); }

private:
    std::vector<GameState> _activeStates;
    bool _isActive = false;
    bool _isInitialized = true;  ///< False during the frame off the screen.
};

/// Tells the elements on and below its object of the game state, while its screen shows.
class GameStateSwitchableController : public Component, public IScreenComponent {
public:
    void Create() override;
    void Show() override;
    void Hide() override;
    void ApplyState(GameState state);

private:
    std::vector<Ref<GameStateSwitchableUiElement>> _switchableUiElements;
    bool _isStatesInitialized = false;
};

}  // namespace throng
