#include "game/GameTypes.h"

#include "game/characters/CharactersTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/skins/SkinKindsTypes.h"

namespace throng {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterSettingsTypes(types);
    RegisterSkinKindsTypes(types);
    RegisterCharactersTypes(types);
}

}  // namespace throng
