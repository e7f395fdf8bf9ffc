#include "framework/retention/RetentionTypes.h"

#include "framework/retention/chests/ChestPopupCommon.h"
#include "framework/retention/chests/ChestPopupElementCommon.h"
#include "framework/retention/chests/ChestPopupRewardsAnimator.h"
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

namespace throng {

void RegisterRetentionTypes(TypeRegistry& types) {
    types.Add<ChestPopupCommon, ChestPopupElementCommon, ChestPopupRewardsAnimator, ChestPopupRewardsAnimatorDefault>();
    types.Add<DailyMissionSettings, DailyMissionManagerConfig, DailyMissionUiComponent, ResultDailyMissionUiElement>();
    types.Add<DailyMission::CommonDailyMissionsPopup, DailyMission::CommonDailyMissionUiElement>();
    types.Add<DailyRewardGameDataSO, BaseDailyRewardScreen, DailyRewardScreenElement>();
    types.Add<OfflineRewardConfig, OfflineRewardPopup>();
}

}  // namespace throng
