#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Asset.h"
#include "framework/save/DataSaverSingleton.h"

#include <string>

namespace throng {

class RateManagerConfig : public Asset {
public:
    bool TestShow = false;  ///< Lets the popup show whenever it is asked for.

    void Describe(Fields& fields) override;

    int HoursBetweenShows() const { return _hoursBetweenShows; }
    int MinutesIngameBeforeFirstShow() const { return _minutesIngameBeforeFirstShow; }
    /// The game's page in the store.
    const std::string& AppLink() const { return _androidAppLink; }

private:
    int _hoursBetweenShows = 24;
    int _minutesIngameBeforeFirstShow = 10;
    std::string _androidAppLink;
    std::string _iOSAppLink;
};

/// Decides when the player may be asked to rate the game, and remembers the answer.
class RateManager : public DataSaverSingleton<RateManager> {
public:
    static constexpr const char* LastShowedRateDateSaveKey = "LastShowedRateDate";
    static constexpr const char* ShowsCountSaveKey = "RateShowsCount";
    static constexpr const char* IsGameRatedSaveKey = "is_game_rated";

    void Initialize() override;

    bool CanShow() const;
    void TryShowRatePopup();
    /// Opens the store's page, unless the game is rated already and this is not forced.
    void TryRateApp(bool force);
    void RememberRate();
    void RememberShow();
    /// Reports an answer: a number of stars, or 0 for none. An empty reason stands for the default one.
    void InvokeRateEvent(int mark, const std::string& showReason = {}) const;
    std::string DefaultShowReason() const;

    bool ShouldSaveOnlyDataChange() const override { return true; }
    void SaveData() override;
    void LoadData() override;

private:
    Ref<RateManagerConfig> _rateConfig;
    DateTime _lastShowedRateDate;
    int _showsCount = 0;
    bool _isGameRated = false;
};

/// The system's own review dialog, which a desktop does not have.
namespace iOSReviewRequest {

inline void Request() {}

}  // namespace iOSReviewRequest

}  // namespace throng
