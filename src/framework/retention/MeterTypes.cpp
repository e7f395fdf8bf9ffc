/*
 * Registers the fever mode, progression, player characteristics and successful action types with
 * the registry it is given, in a single call. RegisterRetentionTypes lists each of these types as
 * well, so removing or renaming one concerns both functions.
 */
#include "framework/retention/MeterTypes.h"

#include "framework/retention/characteristics/PlayerCharacteristicsConfig.h"
#include "framework/retention/characteristics/PlayerCharacteristicsUi.h"
#include "framework/retention/fever/FeverModeActivationUi.h"
#include "framework/retention/fever/FeverModeSettings.h"
#include "framework/retention/fever/FeverModeUiElement.h"
#include "framework/retention/progression/CommonProgressionSettings.h"
#include "framework/retention/progression/CommonProgressionUiController.h"
#include "framework/retention/success/SuccessfulActionSettings.h"
#include "framework/retention/success/SuccessfulActionUiController.h"

namespace throng {

void RegisterMeterTypes(TypeRegistry& types) {
    // The classes are passed as template arguments, so a new entry needs its declaration from an
    // include above. Concrete variants are listed one by one, such as the three
    // FeverModeActivationUi classes.
    types.Add<FeverModeSettings, FeverModeUiElement, FeverModeScreenUiElement, FeverModeActivationUiNone,
              FeverModeActivationUiBar, FeverModeActivationUiTimeLeft, CommonProgressionSettings,
              CommonProgressionUiController, PlayerCharacteristicsId, PlayerCharacteristicsConfigEntity,
              PlayerCharacteristicsConfig, PlayerCharacteristicsUiElement, PlayerCharacteristicsUiController,
              SuccessfulActionSettings, AnchoredPositionSuccessfulActionUiController,
              RotationSuccessfulActionUiController>();
}

}  // namespace throng
