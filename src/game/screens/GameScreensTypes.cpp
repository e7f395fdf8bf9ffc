/*
 * Registers the components of the game's screens, popups and their parts with a type registry.
 * ResultScreenBase is abstract, so its two concrete screens are listed in its place.
 */
#include "game/screens/GameScreensTypes.h"

#include "game/screens/ChestRoomScreen.h"
#include "game/screens/CountingText.h"
#include "game/screens/GameScreen.h"
#include "game/screens/ProgressSkinScreen.h"
#include "game/screens/ResultLoseScreen.h"
#include "game/screens/ResultWinScreen.h"
#include "game/screens/TransitionPopup.h"
#include "game/screens/UniversalScreen.h"

namespace throng {

void RegisterGameScreensTypes(TypeRegistry& types) {
    types.Add<GameScreen, UniversalScreen, TransitionPopup, CountingText, ResultWinScreen, ResultLoseScreen>();
    types.Add<ChestRoomScreen, LocalChestRoomElementImplementation, ProgressSkinScreen>();
}

}  // namespace throng
