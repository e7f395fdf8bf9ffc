/*
 * Turns objects on and off by game state. While its screen shows, the controller listens for state
 * changes and passes each state to the elements it collected in Create. The first state it applies
 * also starts a warm-up of the elements that are off: they are activated far off the screen, and a
 * delayed call then gives them their real state and place.
 */
#include "framework/ui/state/GameStateSwitchables.h"

#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"
#include "framework/core/time/DelayManager.h"

#include <algorithm>

namespace throng {

namespace {

constexpr Vector2 FarOffScreen{100000, 0};

}  // namespace

void GameStateSwitchableUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("activeStates", _activeStates);
}

void GameStateSwitchableUiElement::ApplyNewState(GameState state) {
    // An element with an empty list matches no state and so stays inactive.
    _isActive = std::ranges::find(_activeStates, state) != _activeStates.end();
    // During the warm-up only _isActive is updated, and the delayed call applies it. Switching
    // here could cut the warm-up short.
    if (_isInitialized)
        SwitchActivity(_isActive);
}

void GameStateSwitchableUiElement::CreateInitialize() {
    // The anchored position stays right even if the parent is moved, scaled or resized meanwhile.
    if (!GetComponent<RectTransform>())
        Object().AddComponent<RectTransform>()->SetPlacement(RectPlacement::Of(AnchorPreset::Stretch));
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    const Vector2 home = rect->AnchoredPosition();

    _isInitialized = false;
    // The move comes before the activation, so that the object does not appear at its home place.
    rect->SetAnchoredPosition(home + FarOffScreen);
    SwitchActivity(true);
    // The call reads _isActive when it runs, so a state change during the wait still counts. It
    // switches before it moves the element home, so one that stays off is hidden by then.
    DelayManager::Instance()->ExecuteInOneFrame(Bind(this, [this, rect, home] {
        _isInitialized = true;
        SwitchActivity(_isActive);
        rect->SetAnchoredPosition(home);
    }));
}

void GameStateSwitchableController::Create() {
    // The list is taken here once, so elements added later are not told of any state.
    _switchableUiElements = Object().GetComponentsInChildren<GameStateSwitchableUiElement>();
}

void GameStateSwitchableController::Show() {
    const Ref<GameStateManager> states = GameStateManager::Instance();
    // The direct call to ApplyState below catches up with changes made while the controller was
    // not subscribed.
    states->OnGameStateChanged.AddUnique(Bind(this, &GameStateSwitchableController::ApplyState));
    ApplyState(states->GetGameState());
}

void GameStateSwitchableController::Hide() {
    GameStateManager::Instance()->OnGameStateChanged -= Bind(this, &GameStateSwitchableController::ApplyState);
}

void GameStateSwitchableController::ApplyState(GameState state) {
    for (const Ref<GameStateSwitchableUiElement>& element : _switchableUiElements)
        element->ApplyNewState(state);
    // The exchange returns the old flag, so the warm-up below runs just once, after the first
    // state has set every element's _isActive.
    if (std::exchange(_isStatesInitialized, true))
        return;
    for (const Ref<GameStateSwitchableUiElement>& element : _switchableUiElements) {
        if (!element->IsActive())
            element->CreateInitialize();
    }
}

}  // namespace throng
