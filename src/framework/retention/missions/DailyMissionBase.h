#pragma once

#include "engine/base/Event.h"
#include "framework/retention/missions/DailyMissionSettings.h"

#include <memory>

namespace throng::DailyMission {

/// One active mission: its goal, the progress towards it, and its reward.
class DailyMissionBase : public Tracked {
public:
    Event<DailyMissionBase&> OnCompleted;
    Event<DailyMissionBase&> OnRewardClaimed;
    Event<> OnMissionProgressChanged;

    DailyMissionBase() = default;
    explicit DailyMissionBase(DailyMissionType type) : _type(type) {}

    /// What is saved. The settings and the step are looked up again after a load.
    void Describe(Fields& fields);
    virtual std::string ToString() const;
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void StartMission(int target);

    DailyMissionType Type() const { return _type; }
    int CurrentValue() const { return _currentValue; }
    /// Clamped to the goal, which completes the mission for good.
    void SetCurrentValue(int value);
    void AddValue(int value);
    void SkipMission() { SetCurrentValue(_targetValue); }
    int TargetValue() const { return _targetValue; }
    float CurrentProgress() const;
    std::string CurrentProgressText() const;
    bool IsCompleted() const { return _isCompleted; }
    bool IsClaimed() const { return _isClaimed; }

    /// True for the first caller once the mission is completed. That caller then owes a ClaimRewardMission.
    bool TryBeginClaim();
    /// Pays, whatever the mission's state.
    virtual void ClaimRewardMission();
    /// The reward with this mission's amount written to it. Other missions may share the asset, so use it at once.
    Ref<RewardSO> PrepareReward() const;
    /// Replaces the number of reward increments that the level gives.
    void TrySetCustomRewardMultiplier(int multiplier);

    Ref<DailyMissionSettings> MissionSettings() const { return _missionSettings; }
    const std::optional<DailyMissionRewardInfo>& CurrentRewardInfo() const { return _currentRewardInfo; }
    /// With no step given, looks it up by the level.
    void ApplySettings(Ref<DailyMissionSettings> settings, std::optional<DailyMissionRewardInfo> rewardInfo = {});
    void RefreshRewardInfo();
    int MissionLevel() const { return _missionLevel; }
    void SetMissionLevel(int level) { _missionLevel = level; }

private:
    DailyMissionType _type = DailyMissionType::Default;
    bool _isCompleted = false;
    bool _isClaimed = false;
    bool _isClaimBegun = false;  ///< Not saved: a claim that a kill cut short has not paid.
    int _currentValue = 0;
    int _targetValue = 0;
    int _missionLevel = 0;
    std::optional<int> _customRewardMultiplier;
    std::optional<DailyMissionRewardInfo> _currentRewardInfo;
    Ref<DailyMissionSettings> _missionSettings;
};

using MissionPtr = std::shared_ptr<DailyMissionBase>;
/// At most one of each kind, in the order of their activation.
using MissionList = std::vector<MissionPtr>;

}  // namespace throng::DailyMission
