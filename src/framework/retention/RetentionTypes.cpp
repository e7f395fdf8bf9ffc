/*
 * Registers the retention types with the registry it is given, one Add call for each group of
 * related classes: chests, daily missions, daily rewards, offline rewards, idle progression, fever
 * mode, progression, player characteristics and successful actions. It keeps no state of its own.
 * The last four groups hold the same types that RegisterMeterTypes adds.
 */
#include "framework/retention/RetentionTypes.h"

#include "framework/retention/characteristics/PlayerCharacteristicsConfig.h"
#include "framework/retention/characteristics/PlayerCharacteristicsUi.h"
#include "framework/retention/chests/ChestPopupCommon.h"
#include "framework/retention/chests/ChestPopupElementCommon.h"
#include "framework/retention/chests/ChestPopupRewardsAnimator.h"
#include "framework/retention/fever/FeverModeActivationUi.h"
#include "framework/retention/fever/FeverModeSettings.h"
#include "framework/retention/fever/FeverModeUiElement.h"
#include "framework/retention/login/BaseDailyRewardScreen.h"
#include "framework/retention/login/DailyRewardGameDataSO.h"
#include "framework/retention/login/DailyRewardScreenElement.h"
#include "framework/retention/missions/CommonDailyMissionUiElement.h"
#include "framework/retention/missions/CommonDailyMissionsPopup.h"
#include "framework/retention/missions/DailyMissionSettings.h"
#include "framework/retention/missions/DailyMissionUiComponent.h"
#include "framework/retention/missions/ResultDailyMissionUiElement.h"
#include "framework/retention/offline/OfflineRewardManager.h"
#include "framework/retention/offline/OfflineRewardPopup.h"
#include "framework/retention/progression/CommonProgressionSettings.h"
#include "framework/retention/progression/CommonProgressionUiController.h"
#include "framework/retention/success/SuccessfulActionSettings.h"
#include "framework/retention/success/SuccessfulActionUiController.h"
#include "framework/retention/tapidle/CommonIdlerLevelAddMoneyController.h"
#include "framework/retention/tapidle/CommonIdlerLevelInputController.h"
#include "framework/retention/tapidle/IdleProgressionConfig.h"
#include "framework/retention/tapidle/IdleProgressionUiController.h"
#include "framework/retention/tapidle/IdleProgressionUiElement.h"

namespace throng {

void RegisterRetentionTypes(TypeRegistry& types) {
    // The default animator derives from ChestPopupRewardsAnimator, and both are listed, as a base
    // class does not bring in its subclasses.
    types.Add<ChestPopupCommon, ChestPopupElementCommon, ChestPopupRewardsAnimator, ChestPopupRewardsAnimatorDefault>();
    types.Add<DailyMissionSettings, DailyMissionManagerConfig, DailyMissionUiComponent, ResultDailyMissionUiElement>();
    // These two are qualified with DailyMission, unlike the mission types in the call above.
    types.Add<DailyMission::CommonDailyMissionsPopup, DailyMission::CommonDailyMissionUiElement>();
    types.Add<DailyRewardGameDataSO, BaseDailyRewardScreen, DailyRewardScreenElement>();
    types.Add<OfflineRewardConfig, OfflineRewardPopup>();
    // The idle types need their Idle qualifier, here and in the next call.
    types.Add<Idle::IdleProgressionConfig, Idle::IdleProgressionConfigInfoBase, Idle::IdleProgressionUiController,
              Idle::IdleProgressionUiElement>();
    types.Add<Idle::CommonIdlerLevelInputController, Idle::CommonIdlerLevelAddMoneyController>();
    // From here to the end the entries match those in RegisterMeterTypes, so a change to one of
    // these groups has to be weighed against that list too.
    types.Add<FeverModeSettings, FeverModeUiElement, FeverModeScreenUiElement, FeverModeActivationUiNone,
              FeverModeActivationUiBar, FeverModeActivationUiTimeLeft>();
    types.Add<CommonProgressionSettings, CommonProgressionUiController>();
    // PlayerCharacteristicsInfo has a Describe but no entry here: it is a plain struct, not an
    // Asset, and the entity describes it in place as its defaultInfo field.
    types.Add<PlayerCharacteristicsId, PlayerCharacteristicsConfigEntity, PlayerCharacteristicsConfig,
              PlayerCharacteristicsUiElement, PlayerCharacteristicsUiController>();
    types.Add<SuccessfulActionSettings, AnchoredPositionSuccessfulActionUiController,
              RotationSuccessfulActionUiController>();
}

}  // namespace throng
