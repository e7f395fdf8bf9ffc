/*
 * Tracks one mission from start through completion to a single claim, and works out its reward.
 * Progress goes through SetCurrentValue, which raises the completion event before the progress
 * event. ApplySettings supplies the reward step, looked up by the level, so the level has to be
 * set first.
 */
#include "framework/retention/missions/DailyMissionBase.h"

#include "engine/data/Fields.h"
#include "framework/economy/rewards/ICurrencyReward.h"
#include "framework/economy/rewards/RewardSO.h"

#include <fmt/format.h>

namespace throng::DailyMission {

void DailyMissionBase::Describe(Fields& fields) {
    fields("kind", _type);
    fields("isCompleted", _isCompleted);
    fields("isClaimed", _isClaimed);
    fields("currentValue", _currentValue);
    fields("targetValue", _targetValue);
    fields("missionLevel", _missionLevel);
}

std::string DailyMissionBase::ToString() const {
    return fmt::format("Current: {}. Target: {}\nIsCompleted: {}. Text: {}", _currentValue, _targetValue, _isCompleted,
                       _missionSettings ? _missionSettings->DailyMissionTarget : "");
}

void DailyMissionBase::StartMission(int target) {
    _currentValue = 0;
    _targetValue = target;
    _isCompleted = false;
    PrepareReward();
}

void DailyMissionBase::SetCurrentValue(int value) {
    _currentValue = Clamp(value, 0, _targetValue);
    // The flag is set before the event, so handlers already see a completed mission, and it is
    // never raised twice. Lowering the value later does not clear the flag.
    if (_currentValue >= _targetValue && !std::exchange(_isCompleted, true))
        OnCompleted.Raise(*this);
    OnMissionProgressChanged.Raise();
}

void DailyMissionBase::AddValue(int value) {
    // Limiting the step to what remains keeps the sum from overflowing: at 5 of 10, adding the
    // largest int adds 5.
    if (!_isCompleted)
        SetCurrentValue(_currentValue + std::min(value, _targetValue - _currentValue));
}

float DailyMissionBase::CurrentProgress() const {
    // A goal of zero counts as full, which avoids dividing by zero.
    return _targetValue > 0 ? static_cast<float>(_currentValue) / static_cast<float>(_targetValue) : 1;
}

std::string DailyMissionBase::CurrentProgressText() const {
    return fmt::format("{}/{}", _currentValue, _targetValue);
}

bool DailyMissionBase::TryBeginClaim() {
    return _isCompleted && !_isClaimed && !std::exchange(_isClaimBegun, true);
}

void DailyMissionBase::ClaimRewardMission() {
    // Set before the reward is collected and the event raised, so that a save made by a handler
    // records the claim.
    _isClaimed = true;
    if (const Ref<RewardSO> reward = PrepareReward())
        reward->Collect();
    OnRewardClaimed.Raise(*this);
}

Ref<RewardSO> DailyMissionBase::PrepareReward() const {
    if (!_currentRewardInfo)
        return nullptr;
    const DailyMissionRewardInfo& step = *_currentRewardInfo;
    if (const Ref<ICurrencyReward> currency = step.Reward.As<ICurrencyReward>()) {
        // With DaysRange from 3 to 6, level 5 and RewardIncrement 10, two increments add 20. A
        // custom multiplier of 4 would add 40, whatever the level.
        const int increments = _customRewardMultiplier.value_or(step.LevelsAboveStart(_missionLevel));
        currency->SetAdditionalAmount(static_cast<float>(increments * step.RewardIncrement));
    }
    return step.Reward;
}

void DailyMissionBase::TrySetCustomRewardMultiplier(int multiplier) {
    _customRewardMultiplier = multiplier;
    PrepareReward();
}

void DailyMissionBase::ApplySettings(Ref<DailyMissionSettings> settings,
                                     std::optional<DailyMissionRewardInfo> rewardInfo) {
    _missionSettings = settings;
    _currentRewardInfo = rewardInfo;
    if (!_currentRewardInfo)
        RefreshRewardInfo();
}

void DailyMissionBase::RefreshRewardInfo() {
    _currentRewardInfo = _missionSettings ? _missionSettings->RewardInfoAt(_missionLevel) : std::nullopt;
}

}  // namespace throng::DailyMission
