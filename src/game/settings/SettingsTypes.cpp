/*
 * Adds the classes of the settings assets to a type registry in one call. A new settings class
 * becomes known through this function only once it joins the list.
 */
#include "game/settings/SettingsTypes.h"

#include "game/settings/BossBalanceSettings.h"
#include "game/settings/CharacterColorSettings.h"
#include "game/settings/FinishBoxingSettings.h"
#include "game/settings/GameScreenInfoTextSettings.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SoundsSettings.h"

namespace throng {

void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<GameSettings, CharacterColorSettings, FinishBoxingSettings, GameScreenInfoTextSettings,
              BossBalanceSettings, SoundsSettings>();
}

}  // namespace throng
