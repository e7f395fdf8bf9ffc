/*
 * Keeps the set of active daily missions: loads it, refills it when the interval has run out,
 * routes progress to it and saves it. An update handler calls RenewIfDue, which leads through
 * ReloadMissions and FillOrdinaryMissions to ActivateMission. New and loaded missions alike pass
 * through Adopt, which connects their events. Completing a mission raises its kind's level and
 * advances the result mission, whose goal is the number of ordinary missions.
 */
#include "framework/retention/missions/DailyMissionManager.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/retention/missions/CommonDailyMissionsPopup.h"
#include "framework/save/Stash.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng::DailyMission {

namespace {

constexpr auto DateKey = "last_active_daily_mission_date";
constexpr auto MissionsKey = "last_active_daily_missions";
constexpr auto LevelsKey = "daily_missions_levels";

/// A kind that has outgrown its ladder goes on with missions from anywhere on it.
int PlayableLevel(const DailyMissionSettings& settings, int level) {
    // The dereference relies on SettingsOf, which returns only settings that have steps. With
    // steps 0 to 4 and 5 to 9, level 12 gets the nearest step, 5 to 9, which does not contain it,
    // so a level is drawn with Range(0, 9). The last step must therefore hold the highest levels.
    if (settings.RewardInfoAt(level)->DaysRange.IsInside(level))
        return level;
    return Random().Range(0, settings.RewardInfos.back().DaysRange.Max);
}

}  // namespace

void DailyMissionManager::Initialize() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game->ConfigsDictionary().contains(typeid(DailyMissionManagerConfig)))
        return;
    // Set ahead of the base Initialize and RenewIfDue, because loading and reloading dereference
    // it.
    _config = game->GetConfig<DailyMissionManagerConfig>();
    _timeInterval = _config->TimeInterval();
    DataSaverSingleton::Initialize();
    RenewIfDue();
    MainGameMonoBehavour::Instance()->UpdateEvent += Bind(this, &DailyMissionManager::RenewIfDue);
}

MissionPtr DailyMissionManager::FindMission(DailyMissionType type) const {
    const auto found = std::ranges::find(*_activeMissions, type, &DailyMissionBase::Type);
    return found == _activeMissions->end() ? nullptr : *found;
}

void DailyMissionManager::AddValueToMission(DailyMissionType type, int additionalValue) {
    if (const MissionPtr mission = FindMission(type)) {
        mission->AddValue(additionalValue);
        SetSaveDataChanged(true);
    }
}

std::string DailyMissionManager::PrintActiveMissions() const {
    std::string text = "ActiveMissions:\n";
    for (const MissionPtr& mission : *_activeMissions)
        text += fmt::format("{}: {}\n==================\n", EnumName(mission->Type()), mission->ToString());
    return text;
}

TimeSpan DailyMissionManager::TimeLeft() const {
    // Zero or negative once renewal is due. With a 24 hour interval and a renewal 20 hours ago, 4
    // hours are left.
    return _timeInterval - (CurrentDevice().LocalNow() - _lastActiveDailyMissionDate);
}

void DailyMissionManager::SetHasNewMission(bool hasNewMission) {
    _hasNewMission = hasNewMission;
    OnHasNewMissionChanged.Raise(hasNewMission);
}

void DailyMissionManager::ShowMissions() {
    if (!_config)
        return;
    const auto info = std::make_shared<CommonDailyMissionsPopupShowInfo>();
    info->DailyMissionManager = this;
    info->Missions = _activeMissions;
    info->AvailableMissionsCount = OrdinaryMissionsCount();
    ScreensManager::Instance()->ShowPopup<CommonDailyMissionsPopup>(info);
    SetHasNewMission(false);
}

void DailyMissionManager::SaveData() {
    std::vector<DailyMissionBase> missions;
    for (const MissionPtr& mission : *_activeMissions)
        missions.push_back(*mission);
    Stash::Save(DateKey, _lastActiveDailyMissionDate);
    Stash::Save(MissionsKey, missions);
    Stash::Save(LevelsKey, _missionsLevels);
}

void DailyMissionManager::LoadData() {
    _activeMissions->clear();
    _lastActiveDailyMissionDate = Stash::Load(DateKey, DateTime());
    _missionsLevels = Stash::Load(LevelsKey, std::map<DailyMissionType, int>());
    for (const DailyMissionBase& saved : Stash::Load(MissionsKey, std::vector<DailyMissionBase>())) {
        // Skips kinds that the config no longer offers with steps, and repeats of a kind, so
        // FindMission has one answer for each type.
        if (_config->SettingsOf(saved.Type()) && !FindMission(saved.Type()))
            Adopt(std::make_shared<DailyMissionBase>(saved));
    }

    // Capped by the kinds on offer: a config asking for 3 with only 2 kinds expects 2. Without the
    // cap, such a set would be thrown away on each load.
    const int fullCount = std::min(_config->DailyMissionsCount(), ListUtills::Count(_config->OrdinaryKinds()));
    if (OrdinaryMissionsCount() != fullCount)
        ReloadMissions(false);
    OnActiveMissionsChanged.Raise(*_activeMissions);
}

MissionPtr DailyMissionManager::ActivateMission(DailyMissionType type) {
    const bool isResult = type == DailyMissionType::Result;
    // A kind never completed before is inserted here with level 0.
    const int level = _missionsLevels[type];
    const int ordinaryCount = OrdinaryMissionsCount();

    auto mission = std::make_shared<DailyMissionBase>(type);
    mission->SetMissionLevel(isResult ? level : PlayableLevel(*_config->SettingsOf(type), level));
    // Adopt looks up the step by the level set above, and StartMission needs that step for the
    // goal, so this order must hold.
    Adopt(mission);
    mission->Initialize();
    // With StartTargetValue 10, TargetIncrement 5 and a range from 2 to 6, level 4 is two above
    // the start and the goal is 20.
    mission->StartMission(isResult ? ordinaryCount : mission->CurrentRewardInfo()->TargetAt(mission->MissionLevel()));
    OnNewMissionAdded.Raise(*mission);
    SetSaveDataChanged(true);
    return mission;
}

void DailyMissionManager::RenewIfDue() {
    // Renewal waits while a skip is under way, so the mission being skipped is not replaced
    // meanwhile.
    if (_canMissionSkip || TimeLeft() > TimeSpan::zero())
        return;
    // Counts from now, not from the missed deadline, so three days away with a one day interval
    // bring one renewal, not three.
    _lastActiveDailyMissionDate = CurrentDevice().LocalNow();
    ReloadMissions(true);
}

void DailyMissionManager::ReloadMissions(bool isRefreshCompletedMissions) {
    std::erase_if(*_activeMissions,
                  [&](const MissionPtr& mission) { return !isRefreshCompletedMissions || mission->IsCompleted(); });
    // Ordinary missions come first, because ActivateMission takes their count as the result
    // mission's goal. A result mission that was kept starts counting again from 0.
    FillOrdinaryMissions();
    if (const MissionPtr result = FindMission(DailyMissionType::Result))
        result->SetCurrentValue(0);
    else if (_config->SettingsOf(DailyMissionType::Result))
        ActivateMission(DailyMissionType::Result);

    SetHasNewMission(true);
    OnActiveMissionsChanged.Raise(*_activeMissions);
    SetSaveDataChanged(true);
}

void DailyMissionManager::FillOrdinaryMissions() {
    std::vector<DailyMissionType> candidates = _config->OrdinaryKinds();
    std::erase_if(candidates, [this](DailyMissionType type) { return FindMission(type) != nullptr; });
    ListUtills::Shuffle(candidates);
    // Unfinished missions keep their places. With 3 wanted and 1 left, two kinds not yet active
    // are drawn from the shuffled candidates.
    const int missing = _config->DailyMissionsCount() - OrdinaryMissionsCount();
    for (const DailyMissionType type : ListUtills::GetFirstNElements(candidates, missing))
        ActivateMission(type);
}

int DailyMissionManager::OrdinaryMissionsCount() const {
    return ListUtills::Count(*_activeMissions) - (FindMission(DailyMissionType::Result) ? 1 : 0);
}

void DailyMissionManager::Adopt(const MissionPtr& mission) {
    mission->ApplySettings(_config->SettingsOf(mission->Type()));
    if (mission->Type() == DailyMissionType::Result)
        mission->TrySetCustomRewardMultiplier(mission->MissionLevel());
    mission->OnCompleted += Bind(this, &DailyMissionManager::MissionCompleted);
    // The claim and what it paid are written together, so that a kill can neither repeat nor lose it.
    mission->OnRewardClaimed += Bind(&MainDataSaver::Instance(), &MainDataSaver::SaveForce);
    _activeMissions->push_back(mission);
}

void DailyMissionManager::MissionCompleted(DailyMissionBase& mission) {
    ++_missionsLevels[mission.Type()];
    // This may complete the result mission and enter this method again. That nested call ends
    // here, since AddValue ignores a mission already completed.
    AddValueToMission(DailyMissionType::Result, 1);
    OnAnyMissionCompleted.Raise();
    SetSaveDataChanged(true);
}

}  // namespace throng::DailyMission
