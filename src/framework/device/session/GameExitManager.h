#pragma once

#include "engine/base/DateTime.h"
#include "framework/save/DataSaverSingleton.h"

namespace throng {

/// Stamps the time on every save, and so knows at the next start how long the player was away.
class GameExitManager : public DataSaverSingleton<GameExitManager> {
public:
    static constexpr std::string_view ExitTimeSaveKey = "exit_time";

    /// Whether an earlier run left a stamp.
    bool HasExit() const { return _hasExit; }
    DateTime ExitTime() const { return _exitTime; }
    /// Negative if the device's clock was set back.
    TimeSpan OfflineTime() const { return _offlineTime; }

    /// The latest stamp. Throws if there is none.
    DateTime ExitTimeSave() const;
    void SetExitTimeSave(DateTime time);

    void SaveData() override;
    void LoadData() override;

private:
    bool _hasExit = false;
    DateTime _exitTime;
    TimeSpan _offlineTime{};
};

}  // namespace throng
