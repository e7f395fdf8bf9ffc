/*
 * Sends the state chosen in data to the game state manager on a click, once the base button has
 * done its own click handling.
 */
#include "framework/ui/state/ChangeGameStateButton.h"

#include "engine/data/Fields.h"

namespace throng {

void ChangeGameStateButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("switchState", _switchState);
}

void ChangeGameStateButton::Click() {
    ButtonBase::Click();
    GameStateManager::Instance()->SetGameState(_switchState);
}

}  // namespace throng
