/*
 * Registers the types of the game layer by handing one registry to the function of each area in
 * turn. The registry belongs to the caller, and nothing is kept here.
 */
#include "game/GameTypes.h"

#include "game/characters/CharactersTypes.h"
#include "game/crowd/CrowdTypes.h"
#include "game/finishes/FinishesTypes.h"
#include "game/hud/HudTypes.h"
#include "game/level/GameLevelTypes.h"
#include "game/samples/GameSamplesTypes.h"
#include "game/screens/GameScreensTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/shop/GameShopTypes.h"
#include "game/skins/SkinKindsTypes.h"
#include "game/startup/GameStartupTypes.h"
#include "game/track/TrackTypes.h"

namespace throng {

// An area added to the game needs its call in this list, along with its header above, for its
// types to be registered by this function.
void RegisterGameTypes(TypeRegistry& types) {
    RegisterSettingsTypes(types);
    RegisterSkinKindsTypes(types);
    RegisterCharactersTypes(types);
    RegisterCrowdTypes(types);
    RegisterTrackTypes(types);
    RegisterFinishesTypes(types);
    RegisterGameLevelTypes(types);
    RegisterHudTypes(types);
    RegisterGameShopTypes(types);
    RegisterGameScreensTypes(types);
    RegisterGameStartupTypes(types);
    RegisterGameSamplesTypes(types);
}

}  // namespace throng
