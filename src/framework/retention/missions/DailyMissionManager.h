#pragma once

#include "framework/retention/missions/IDailyMissionManager.h"
#include "framework/save/DataSaverSingleton.h"

#include <map>

namespace throng::DailyMission {

/// Picks, advances, renews and saves the daily missions. With no config it stays off.
class DailyMissionManager : public DataSaverSingleton<DailyMissionManager>, public IDailyMissionManager {
public:
    Event<> OnAnyMissionCompleted;

    void Initialize() override;

    const MissionList& ActiveMissions() const { return *_activeMissions; }
    /// Null if no mission of that kind is active.
    MissionPtr FindMission(DailyMissionType type) const;
    void AddValueToMission(DailyMissionType type, int additionalValue);
    std::string PrintActiveMissions() const;

    TimeSpan TimeLeft() const override;
    bool HasNewMission() const override { return _hasNewMission; }
    void SetHasNewMission(bool hasNewMission);
    void TrySkipMission(DailyMissionBase&) override { _canMissionSkip = true; }
    void SkippedMission(DailyMissionBase&, bool) override { _canMissionSkip = false; }
    void ClosePopup() override { SetHasNewMission(false); }
    void ShowMissions() override;

    bool ShouldSaveOnlyDataChange() const override { return true; }
    void SaveData() override;
    void LoadData() override;

protected:
    virtual MissionPtr ActivateMission(DailyMissionType type);

private:
    void RenewIfDue();
    /// Replaces the completed missions, or all of them.
    void ReloadMissions(bool isRefreshCompletedMissions);
    void FillOrdinaryMissions();
    int OrdinaryMissionsCount() const;
    /// Gives a mission its settings, listens to it and makes it active.
    void Adopt(const MissionPtr& mission);
    void MissionCompleted(DailyMissionBase& mission);

    std::shared_ptr<MissionList> _activeMissions = std::make_shared<MissionList>();  ///< Shared with the popup.
    std::map<DailyMissionType, int> _missionsLevels;  ///< How many of each kind were ever completed.
    Ref<DailyMissionManagerConfig> _config;
    bool _canMissionSkip = false;
    bool _hasNewMission = false;
    TimeSpan _timeInterval{};
    DateTime _lastActiveDailyMissionDate;
};

}  // namespace throng::DailyMission
