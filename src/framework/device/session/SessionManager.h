#pragma once

#include "framework/save/DataSaverSingleton.h"

namespace throng {

/// Counts the real time that the player has spent in the game, over all runs.
class SessionManager : public DataSaverSingleton<SessionManager> {
public:
    /// Seconds since this run began.
    float SessionTime() const;
    float IngameTimeSeconds();
    float IngameTimeMinutes() { return IngameTimeSeconds() / 60; }
    /// Adds the time since the last call to the total.
    void RememberIngameTime();

    void SaveData() override;
    void LoadData() override;

private:
    double _ingameTime = 0;  ///< After some days of play, a float would no longer grow by a frame's time.
    double _lastWroteTime = 0;
};

}  // namespace throng
