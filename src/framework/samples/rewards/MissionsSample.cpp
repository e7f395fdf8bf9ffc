/*
 * Supplies the mission manager to the screen that RewardSample opens, and lets a button add its
 * configured amount to one mission type through the same manager.
 */
#include "framework/samples/rewards/MissionsSample.h"

#include "engine/data/Fields.h"
#include "framework/retention/missions/DailyMissionManager.h"

namespace throng {

namespace {

using namespace DailyMission;

// Joins both bases so that one object can travel as show info and still offer the mission data.
struct MissionsScreenInfo : ScreenBaseShowInfo, IUiDailyMissionInfo {};

}  // namespace

ShowInfoPtr MissionsSample::ScreenInfo() const {
    const auto info = std::make_shared<MissionsScreenInfo>();
    info->DailyMissionManager = &DailyMissionManager::Instance();
    return info;
}

void SampleMissionProgressButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("missionType", _missionType);
    fields("amount", _amount);
}

void SampleMissionProgressButton::Click() {
    DailyMissionManager::Instance().AddValueToMission(_missionType, _amount);
}

}  // namespace throng
