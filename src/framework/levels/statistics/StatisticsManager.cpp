/*
 * Keeps the best result of each level in a map in memory and writes the whole map to the save when
 * a result improves. Initialize loads the map and, if it is empty, rebuilds it from the saved
 * location counters. The player's name is stored apart, under its own key.
 */
#include "framework/levels/statistics/StatisticsManager.h"

#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/TextsSettings.h"

namespace throng {

namespace {

constexpr std::string_view PlayerNameKey = "player_name";

}  // namespace

void StatisticsManager::Initialize() {
    _levelsProgress = _savedLevelsProgress.Get();
    // The rebuild needs the order of the locations, so it is left out when there is no levels
    // manager to ask.
    if (_levelsProgress.empty() && CommonLevelsManager::HasInstance())
        FillProgressFromCounters();
}

std::string StatisticsManager::PlayerName() const {
    // The default is looked up even when a name is saved, so the game container must exist by the
    // time of this call.
    return Stash::Load(PlayerNameKey, GameContainer::Instance()->GetTextsSettings()->PlayerDefaultName);
}

void StatisticsManager::SetPlayerName(const std::string& name) {
    Stash::Save(PlayerNameKey, name);
    OnPlayerNameChanged.Raise();
}

void StatisticsManager::SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress) {
    // A tie is not stored, so a better time alone changes nothing. A level without a record is
    // compared with the empty result, so zero progress without completion is not stored either.
    if (progress.CompareTo(ProgressForLevel(levelName)) != 1)
        return;
    _levelsProgress[levelName] = progress;
    _savedLevelsProgress.Set(_levelsProgress);
}

CommonLevelSaveInfo StatisticsManager::ProgressForLevel(const std::string& levelName) const {
    const auto found = _levelsProgress.find(levelName);
    CommonLevelSaveInfo info = found == _levelsProgress.end() ? CommonLevelSaveInfo::Empty() : found->second;
    // Only the returned copy is limited: a stored 1.2 reads as 1 and stays 1.2 in the map.
    info.Progress = Clamp01(info.Progress);
    return info;
}

void StatisticsManager::FillProgressFromCounters() {
    CommonLocationsSettings& settings = *CommonLevelsManager::Instance()->CurrentLocationsSettings();
    // After one round of the locations there is no level left to mark.
    const int locationCount =
        static_cast<int>(settings.TutorialLocationInfos().size() + settings.LocationInfos().size());
    const int current = CurrentLocationIndex.Get();
    for (int index = 0; index <= current && index < locationCount; ++index) {
        const CommonLocationInfo& location = settings.LocationByIndex(index);
        // Earlier locations count as fully passed, the current one only up to the saved level. At
        // location 1, level 2, this marks all of location 0 and levels 0 and 1 of location 1.
        const int passed = index < current ? location.LevelCount() : CurrentLocationLevelIndex.Get();
        // The saved level index can be past the end of the list, as CurrentLocation may not have
        // moved on yet.
        for (int level = 0; level < std::min(passed, location.LevelCount()); ++level)
            SaveLevelProgress(location.LevelInfos[level].Name, CommonLevelSaveInfo::CompletedDefault());
    }
    _savedLevelsProgress.Set(_levelsProgress);
}

}  // namespace throng
