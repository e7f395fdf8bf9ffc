/*
 * Turns two lists of locations into one endless sequence: indexes below the tutorial count pick a
 * tutorial location, and higher ones wrap round the normal list. Refresh numbers the entries and
 * stores the counts that LevelNumber builds on, so it must run again after the lists change. The
 * player's place is a pair of saved counters, which CurrentLocation moves on when a location has
 * no level left.
 */
#include "framework/levels/locations/CommonLocationsSettings.h"

#include "framework/core/collections/ListUtills.h"
#include "framework/levels/statistics/StatisticsManager.h"

namespace throng {

namespace {

/// Returns the last number given.
int NumberLevels(std::vector<CommonLocationInfo>& locations, int number) {
    // Counting goes on from the given number: after 3, locations with 2 levels and 1 level get 4,
    // 5 and 6. Without levels the given number comes back.
    for (CommonLocationInfo& location : locations) {
        for (CommonLevelInfo& level : location.LevelInfos)
            level.Number = ++number;
    }
    return number;
}

}  // namespace

void CommonLocationsSettings::Describe(Fields& fields) {
    fields("tutorialLocationInfos", _tutorialLocationInfos);
    fields("locationInfos", _locationInfos);
    fields("useAnotherCounterForBonusLevel", _useAnotherCounterForBonusLevel);
    // One normal location with a level is enough to end the walk in CurrentLocation. With only
    // empty ones it would go round for ever.
    fields.Require(std::ranges::any_of(_locationInfos, &CommonLocationInfo::LevelCount),
                   "locationInfos must hold at least one level");
}

void CommonLocationsSettings::Refresh() {
    _tutorialLevelsCount = NumberLevels(_tutorialLocationInfos, 0);
    // Starting from the tutorial's last number makes this count cover both lists: 3 tutorial and
    // 10 normal levels give 13.
    _levelsCount = NumberLevels(_locationInfos, _tutorialLevelsCount);
}

CommonLocationInfo& CommonLocationsSettings::LocationByIndex(int index) {
    if (IsTutorialIndex(index))
        return _tutorialLocationInfos.at(index);
    // With 2 tutorial and 3 normal locations, index 6 becomes 4 and wraps to normal location 1.
    const int normalIndex = index - static_cast<int>(_tutorialLocationInfos.size());
    return _locationInfos.at(ListUtills::ClampIndexByRemainder(_locationInfos, normalIndex));
}

bool CommonLocationsSettings::IsTutorialSequence() const {
    return IsTutorialIndex(StatisticsManager::Instance().CurrentLocationIndex.Get());
}

CommonLocationInfo& CommonLocationsSettings::CurrentLocation() {
    StatisticsManager& statistics = StatisticsManager::Instance();
    // Counted here, so that the walk ends even if the saved counter has reached its limit.
    for (int index = statistics.CurrentLocationIndex.Get();; ++index) {
        CommonLocationInfo& location = LocationByIndex(index);
        // The level index is read again for each location, because a step resets it to 0. Empty
        // locations are passed over, as 0 is not below their count of 0.
        if (statistics.CurrentLocationLevelIndex.Get() < location.LevelCount())
            return location;
        statistics.CurrentLocationLevelIndex.Set(0);
        statistics.CurrentLocationIndex.Set(index + 1);
    }
}

CommonLocationInfo& CommonLocationsSettings::NextLocation() {
    // Only looks ahead from the saved index: the saved place does not move, and the result may be
    // a location without levels.
    return LocationByIndex(StatisticsManager::Instance().CurrentLocationIndex.Get() + 1);
}

std::optional<int> CommonLocationsSettings::LevelIndexInLocation(std::span<const CommonLocationInfo> locations,
                                                                 const CommonLocationInfo& location,
                                                                 const CommonLevelInfo& level) {
    int index = 0;
    for (const CommonLocationInfo& eachLocation : locations) {
        for (const CommonLevelInfo& eachLevel : eachLocation.LevelInfos) {
            // Entries are matched by address, so a copy of an entry is never found. Callers must
            // pass references into the list itself.
            if (&eachLocation == &location && &eachLevel == &level)
                return index;
            ++index;
        }
    }
    return std::nullopt;
}

int CommonLocationsSettings::LevelNumber(const CommonLocationInfo& location, const CommonLevelInfo& level) const {
    if (const std::optional<int> index = LevelIndexInLocation(_tutorialLocationInfos, location, level))
        return *index + 1;
    const std::optional<int> index = LevelIndexInLocation(_locationInfos, location, level);
    // With 3 tutorial and 10 normal levels, the first normal level gets 3 + 0 + 1 = 4. An entry in
    // neither list gets the number after the last, 14.
    return (index ? _tutorialLevelsCount + *index : _levelsCount) + 1;
}

CommonLocationsSettings::LevelPlace CommonLocationsSettings::LevelInfoByName(std::string_view levelName) {
    for (const std::span<CommonLocationInfo> locations : {LocationInfos(), TutorialLocationInfos()}) {
        for (CommonLocationInfo& location : locations) {
            // The first match wins, so a tutorial level that shares its name with a normal one is
            // not returned.
            const auto level = std::ranges::find(location.LevelInfos, levelName, &CommonLevelInfo::Name);
            if (level != location.LevelInfos.end())
                return {location, *level};
        }
    }
    return {};
}

}  // namespace throng
