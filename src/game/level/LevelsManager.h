#pragma once

#include "framework/core/pools/PoolUtils.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/time/TimeManager.h"
#include "game/level/GameInfoType.h"

#include <vector>

namespace throng {

class AudioSystemUnit;
enum class LevelState;

/// The game's level manager: returns to the menu with each new level, and stages its end up to the result screen.
class LevelsManager : public CommonLevelsManager {
public:
    /// A change of the time scale, and the real seconds for which it holds.
    struct TimeInfo {
        float Delay = 0;
        TimeChangeInfo ChangeInfo;

        void Describe(Fields& fields);
    };

    Event<GameInfoType> OnGameInfo;

    static Ref<LevelsManager> Instance() { return SpecificInstance<LevelsManager>(); }

    void Describe(Fields& fields) override;

    /// Also sets the physics up and warms the listed templates.
    Task<> FirstCreateLevel();
    Task<> CreateLevel(CommonCreateLevelInfo request = {}) override;
    void InvokeGameInfo(GameInfoType type) { OnGameInfo.Raise(type); }

protected:
    void CurrentLevelOnOnLevelFinished(const CommonLevelFinishInfo& finishInfo) override;

private:
    void WarmUp();
    void CurrentLevelOnLevelStateChanged(LevelState newState);
    void AnnounceResult(bool isWin);
    void ShowResult(bool isWin);
    void ApplyTimeInfo(const TimeInfo& info, Action<> callback);
    void ExecuteFinishStep(float realSeconds, Action<> step);

    TimeChangeInfo _loseTimeScale;  ///< From the moment of the loss.
    float _durationOfLose = 0;      ///< Real seconds until the sound.
    TimeInfo _winTimeInfo;          ///< From the sound until the screen.
    TimeInfo _loseTimeInfo;
    TimeChangeInfo _winTimeScale;
    float _durationOfWin = 0;
    Ref<AudioSystemUnit> _loseSound;
    Ref<AudioSystemUnit> _winSound;
    std::vector<PoolInitializeInfo> _initializeInfos;
};

}  // namespace throng
