#pragma once

#include "engine/scene/Asset.h"
#include "framework/levels/locations/CommonLocationInfo.h"

namespace throng {

/// The order of the levels: the tutorial locations once, and then the normal ones round and round.
class CommonLocationsSettings : public Asset, public IRefreshable {
public:
    struct LevelPlace {
        Ref<CommonLocationInfo> Location;
        Ref<CommonLevelInfo> Level;
    };

    void Describe(Fields& fields) override;
    void AfterFieldsSet() override { Refresh(); }
    /// Numbers the level entries.
    void Refresh() override;

    std::span<CommonLocationInfo> TutorialLocationInfos() { return _tutorialLocationInfos; }
    std::span<CommonLocationInfo> LocationInfos() { return _locationInfos; }
    /// Whether a won bonus level is counted apart from the others.
    bool UseAnotherCounterForBonusLevel() const { return _useAnotherCounterForBonusLevel; }
    int TutorialLevelsCount() const { return _tutorialLevelsCount; }
    int LevelsCount() const { return _levelsCount; }

    CommonLocationInfo& LocationByIndex(int index);
    bool IsTutorialIndex(int index) const { return index < std::ssize(_tutorialLocationInfos); }
    bool IsTutorialSequence() const;
    /// First moves the player on to the next location if the levels of this one are used up.
    CommonLocationInfo& CurrentLocation();
    CommonLocationInfo& NextLocation();

    /// How many of the list's levels come before this one; nothing when it is not in that location of the list.
    static std::optional<int> LevelIndexInLocation(std::span<const CommonLocationInfo> locations,
                                                   const CommonLocationInfo& location, const CommonLevelInfo& level);
    /// From 1, through the whole sequence.
    int LevelNumber(const CommonLocationInfo& location, const CommonLevelInfo& level) const;
    /// Searches the normal locations first. Both references are null when there is no such level.
    LevelPlace LevelInfoByName(std::string_view levelName);

private:
    std::vector<CommonLocationInfo> _tutorialLocationInfos;
    std::vector<CommonLocationInfo> _locationInfos;
    bool _useAnotherCounterForBonusLevel = false;
    int _tutorialLevelsCount = 0;
    int _levelsCount = 0;
};

}  // namespace throng
