#pragma once

#include "framework/retention/missions/DailyMissionBase.h"

namespace throng::DailyMission {

/// What screens see of the daily missions.
class IDailyMissionManager {
public:
    Event<const MissionList&> OnActiveMissionsChanged;
    Event<DailyMissionBase&> OnNewMissionAdded;
    Event<bool> OnHasNewMissionChanged;

    virtual ~IDailyMissionManager() = default;

    /// Until the next renewal; negative once that is due.
    virtual TimeSpan TimeLeft() const = 0;
    /// Whether the missions were renewed since the player last saw them.
    virtual bool HasNewMission() const = 0;
    /// Holds renewals back until SkippedMission.
    virtual void TrySkipMission(DailyMissionBase& mission) = 0;
    virtual void SkippedMission(DailyMissionBase& mission, bool isSkipped) = 0;
    virtual void ClosePopup() = 0;
    virtual void ShowMissions() = 0;
};

/// A screen's show info that brings the manager to a DailyMissionUiComponent.
struct IUiDailyMissionInfo {
    Ref<IDailyMissionManager> DailyMissionManager;

    virtual ~IUiDailyMissionInfo() = default;
};

}  // namespace throng::DailyMission
